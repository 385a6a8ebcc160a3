// DoubleType_QDX.cpp - The strong type of double.
#include "StandardTypes_QDX.h"

#include "TypedValues/ExplicitInstantiation_QDX.h"
#include "TypedValues/ValueOverloads_QDX.h"

namespace QDXCommandsNamespace
{

// Defines the strong type of double on top of the shared singleton template, gives it the name
// "double" and makes GetFromUndefinedImpl succeed with 0.0 instead of failing.
template class QDX_INSTANTIATION_API StrongTypeSingleton<DoubleType, double>;

std::shared_ptr<DoubleType> DoubleType::_instance;

DoubleType::DoubleType() : StrongTypeSingleton("double", L"Primitive double type") {}

bool DoubleType::GetFromUndefinedImpl(double& value) const
{
    value = 0.0;
    return true;
}

} // namespace QDXCommandsNamespace

QDX_DEFINE_VALUE_OVERLOADS(DoubleType, double)
