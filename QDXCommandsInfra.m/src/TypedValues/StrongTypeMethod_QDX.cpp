// StrongTypeMethod_QDX.cpp - Named methods that a strong type publishes to the script world.
#include "StrongTypeMethod_QDX.h"

#include "TypedValues/NameRules_QDX.h"

#include <stdexcept>

namespace QDXCommandsNamespace
{

// Describes a script-visible method by name, description and function pointer, and keeps such
// methods in a manager that is searched by name. The name is checked when a method is built, and
// the manager refuses a second method of the same name. A default-built method has no function.
StrongTypeMethod::StrongTypeMethod() : _function(nullptr) {}

StrongTypeMethod::StrongTypeMethod(const std::string& name, const std::wstring& description,
                                   QDXFunctionPointer function)
    : _name(Internal::CheckedName(name, "strong type method")), _description(description), _function(function)
{
}

StrongTypeMethod::~StrongTypeMethod() = default;

void StrongTypeMethodManager::Add(const StrongTypeMethod& method)
{
    if (!Insert(method.GetName(), StrongTypeMethod(method)))
    {
        throw std::logic_error(
            "Attempted to add a StrongTypeMethod with the same name as a previously added StrongTypeMethod.");
    }
}

// Returns a copy, so changing the result does not alter the stored method; an unknown name throws.
StrongTypeMethod StrongTypeMethodManager::Get(const std::string& name) const
{
    const StrongTypeMethod* method = Find(name);
    if (method == nullptr)
    {
        throw std::logic_error("Attempted to access a non-existent Method \"" + name + "\".");
    }
    return *method;
}

} // namespace QDXCommandsNamespace
