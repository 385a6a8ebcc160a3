// NullableIntType_QDX.cpp - The strong type of nullable int.
#include "NullableTypes_QDX.h"

#include "TypedValues/ExplicitInstantiation_QDX.h"
#include "TypedValues/ValueOverloads_QDX.h"

namespace QDXCommandsNamespace
{

// Instantiates both singleton bases for nullable int and defines the instance slot and value
// overloads.
template class QDX_INSTANTIATION_API
    StrongTypeSingleton<NullableIntType, Nullable<int>, StrongNullableType<int>>;
template class QDX_INSTANTIATION_API NullableTypeSingleton<NullableIntType, int>;

std::shared_ptr<NullableIntType> NullableIntType::_instance;

// Fetching the IntType instance first ensures that the wrapped type exists when the base is
// constructed.
NullableIntType::NullableIntType() : NullableTypeSingleton(IntType::GetInstance(), L"Nullable<int>") {}

} // namespace QDXCommandsNamespace

QDX_DEFINE_VALUE_OVERLOADS(NullableIntType, QDXCommandsNamespace::Nullable<int>)
