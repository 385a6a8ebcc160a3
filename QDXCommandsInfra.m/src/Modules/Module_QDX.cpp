// Module_QDX.cpp - A module whose initialisation function receives the Module itself.
#include "Module_QDX.h"

#include "Modules/FailedRegistrationNaming_QDX.h"

#include <stdexcept>
#include <utility>

namespace QDXCommandsNamespace
{

// The base is default-constructed here, so its own function pointer stays null and
// QDXStrongModule::Initialize uses that to forward to Module::Initialize. The names are moved in
// only after the null check has passed.
Module::Module(std::string name, std::wstring description, std::string namespaceName,
               ModuleInitializationFunction initializationFunction)
    : _moduleInitializationFunction(initializationFunction)
{
    if (initializationFunction == nullptr)
    {
        throw std::logic_error("NULL pointer to module initialization function");
    }
    _name = std::move(name);
    _description = std::move(description);
    _namespaceName = std::move(namespaceName);
}

// The name is claimed first, so a duplicate is rejected before its initialisation function has
// run.
void Module::Initialize()
{
    if (!EnterModuleMap())
    {
        throw std::logic_error("Attempted to add a module with the same name as a previously added module.");
    }
    Internal::RunInitialization(*this, [this] { _moduleInitializationFunction(*this); });
}

} // namespace QDXCommandsNamespace
