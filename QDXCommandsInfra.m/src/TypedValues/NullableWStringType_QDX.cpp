// NullableWStringType_QDX.cpp - The strong type of nullable wide strings.
#include "NullableTypes_QDX.h"

#include "TypedValues/ExplicitInstantiation_QDX.h"
#include "TypedValues/ValueOverloads_QDX.h"

namespace QDXCommandsNamespace
{

// Instantiates both singleton bases for nullable wide strings and defines the instance slot and
// value overloads.
template class QDX_INSTANTIATION_API
    StrongTypeSingleton<NullableWStringType, Nullable<std::wstring>, StrongNullableType<std::wstring>>;
template class QDX_INSTANTIATION_API NullableTypeSingleton<NullableWStringType, std::wstring>;

std::shared_ptr<NullableWStringType> NullableWStringType::_instance;

// The wrapped WStringType is obtained before the base is constructed, so the order of first use
// does not matter to callers.
NullableWStringType::NullableWStringType()
    : NullableTypeSingleton(WStringType::GetInstance(), L"Nullable<std::wstring>")
{
}

} // namespace QDXCommandsNamespace

QDX_DEFINE_VALUE_OVERLOADS(NullableWStringType, QDXCommandsNamespace::Nullable<std::wstring>)
