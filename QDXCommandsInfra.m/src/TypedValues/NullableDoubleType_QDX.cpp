// NullableDoubleType_QDX.cpp - The strong type of nullable double.
#include "NullableTypes_QDX.h"

#include "TypedValues/ExplicitInstantiation_QDX.h"
#include "TypedValues/ValueOverloads_QDX.h"

namespace QDXCommandsNamespace
{

// Instantiates both singleton bases for nullable double and defines the instance slot and value
// overloads.
template class QDX_INSTANTIATION_API
    StrongTypeSingleton<NullableDoubleType, Nullable<double>, StrongNullableType<double>>;
template class QDX_INSTANTIATION_API NullableTypeSingleton<NullableDoubleType, double>;

std::shared_ptr<NullableDoubleType> NullableDoubleType::_instance;

// The base receives the DoubleType instance, so the underlying type is in place before this one is
// finished.
NullableDoubleType::NullableDoubleType()
    : NullableTypeSingleton(DoubleType::GetInstance(), L"Nullable<double>")
{
}

} // namespace QDXCommandsNamespace

QDX_DEFINE_VALUE_OVERLOADS(NullableDoubleType, QDXCommandsNamespace::Nullable<double>)
