// NullableBoolType_QDX.cpp - The strong type of nullable bool.
#include "NullableTypes_QDX.h"

#include "TypedValues/ExplicitInstantiation_QDX.h"
#include "TypedValues/ValueOverloads_QDX.h"

namespace QDXCommandsNamespace
{

// Instantiates both singleton bases for nullable bool and defines the instance slot and value
// overloads.
template class QDX_INSTANTIATION_API
    StrongTypeSingleton<NullableBoolType, Nullable<bool>, StrongNullableType<bool>>;
template class QDX_INSTANTIATION_API NullableTypeSingleton<NullableBoolType, bool>;

std::shared_ptr<NullableBoolType> NullableBoolType::_instance;

// Asking for the BoolType instance here guarantees that the underlying type exists before its
// nullable form is built.
NullableBoolType::NullableBoolType() : NullableTypeSingleton(BoolType::GetInstance(), L"Nullable<bool>") {}

} // namespace QDXCommandsNamespace

QDX_DEFINE_VALUE_OVERLOADS(NullableBoolType, QDXCommandsNamespace::Nullable<bool>)
