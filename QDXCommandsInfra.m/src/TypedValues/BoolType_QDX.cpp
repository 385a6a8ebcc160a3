// BoolType_QDX.cpp - The strong type of bool.
#include "StandardTypes_QDX.h"

#include "TypedValues/ExplicitInstantiation_QDX.h"
#include "TypedValues/ValueOverloads_QDX.h"

namespace QDXCommandsNamespace
{

// Defines the strong type of bool on top of the shared singleton template, gives it the name
// "bool" and makes GetFromUndefinedImpl succeed with false.
template class QDX_INSTANTIATION_API StrongTypeSingleton<BoolType, bool>;

std::shared_ptr<BoolType> BoolType::_instance;

BoolType::BoolType() : StrongTypeSingleton("bool", L"Primitive bool type") {}

bool BoolType::GetFromUndefinedImpl(bool& value) const
{
    value = false;
    return true;
}

} // namespace QDXCommandsNamespace

QDX_DEFINE_VALUE_OVERLOADS(BoolType, bool)
