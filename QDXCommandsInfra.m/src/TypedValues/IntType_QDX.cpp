// IntType_QDX.cpp - The strong type of int.
#include "StandardTypes_QDX.h"

#include "TypedValues/ExplicitInstantiation_QDX.h"
#include "TypedValues/ValueOverloads_QDX.h"

namespace QDXCommandsNamespace
{

// Instantiates the singleton base for int, defines its instance slot and gives the type its name
// "int".
template class QDX_INSTANTIATION_API StrongTypeSingleton<IntType, int>;

std::shared_ptr<IntType> IntType::_instance;

IntType::IntType() : StrongTypeSingleton("int", L"Primitive int type") {}

bool IntType::GetFromUndefinedImpl(int& value) const
{
    // An undefined script value is accepted and read as 0.
    value = 0;
    return true;
}

} // namespace QDXCommandsNamespace

QDX_DEFINE_VALUE_OVERLOADS(IntType, int)
