// QDXStrongModuleFailedRegistration_QDX.cpp - Naming the command whose registration failed while a module
// initialised.
#include "QDXStrongModule_QDX.h"

#include "CommandBase_QDX.h"
#include "Modules/ExtensionNameRule_QDX.h"
#include "Modules/FailedRegistrationNaming_QDX.h"

#include <string>
#include <vector>

using QDXCommandsNamespace::Internal::FindRegistrationFailure;
using QDXCommandsNamespace::Internal::RegistrationFailure;

// An empty string means that no command can be named. With where "A.b" the text is "A.b could not
// be registered", or "A.b could not register C" when the failure also carries the registration
// "C".
std::string QDXStrongModule::FailedRegistration(const std::exception& error)
{
    const RegistrationFailure* failure = FindRegistrationFailure(error);
    if (failure == nullptr || failure->where.empty())
    {
        return std::string();
    }
    return failure->where + (failure->registration.empty() ? " could not be registered"
                                                           : " could not register " + failure->registration);
}

// The first place recorded wins: a failure that already has one is left alone, so a later call for
// an enclosing module cannot replace the more exact name. Being noexcept, it can be called while
// the error is being handled without putting another exception in its place.
void QDXCommandsNamespace::Internal::NameRegistrationFailure(const std::exception& error,
                                                             const QDXStrongModule& module) noexcept
{
    RegistrationFailure* failure = FindRegistrationFailure(error);
    if (failure == nullptr || !failure->where.empty())
    {
        return;
    }
    try
    {
        std::vector<std::string> path;
        module.GetNamespacePath(path);
        std::string place;
        // The path runs from the outermost namespace inwards, so the elements "A" and "B" give the
        // place "A.B".
        for (const std::string& element : path)
        {
            place += (place.empty() ? "" : ".") + element;
        }
        // Without a command name only the surroundings can be told: the namespace path or, when
        // that is empty, the module's name.
        if (failure->commandName.empty())
        {
            failure->where = "A command of " + (place.empty() ? "the module " + module.GetName() : place);
            return;
        }
        const std::string extension =
            QDXCommandsNamespace::Internal::ExtensionNameFrom(failure->commandName, failure->isConstructor);
        failure->where = place.empty() ? extension : place + "." + extension;
    }
    catch (...)
    {
        // Without memory the failure is reported without the command.
    }
}

// Noting comes before naming because NameRegistrationFailure builds its text from the command name
// held in the failure record.
void QDXCommandsNamespace::Internal::NoteFailedCommand(const std::exception& error,
                                                       const CommandBase& prototype,
                                                       const QDXStrongModule& module) noexcept
{
    QDXCommandsNamespace::Internal::NoteRegistrationFailure(
        error, QDXCommandsNamespace::Internal::FailureOf(prototype));
    NameRegistrationFailure(error, module);
}
