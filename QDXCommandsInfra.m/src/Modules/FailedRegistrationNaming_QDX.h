// FailedRegistrationNaming_QDX.h - How a module names the command of a registration that failed while it
// initialised.
#pragma once

#include "Commands/RegistrationFailure_QDX.h"

#include <exception>

class CommandBase;
class QDXStrongModule;

namespace QDXCommandsNamespace
{
namespace Internal
{

/// Names the command of the failure noted of the error by the module's place, unless a module below it did.
void NameRegistrationFailure(const std::exception& error, const QDXStrongModule& module) noexcept;
/// Notes and names a failure of the module's own registration of the prototype.
void NoteFailedCommand(const std::exception& error, const CommandBase& prototype,
                       const QDXStrongModule& module) noexcept;

/// Runs a module's initialisation, naming the command of a registration that fails in it.
template <class Initialization>
void RunInitialization(const QDXStrongModule& module, Initialization initialization)
{
    ForgetRegistrationFailure();
    try
    {
        initialization();
    }
    catch (const std::exception& error)
    {
        NameRegistrationFailure(error, module);
        throw;
    }
}

} // namespace Internal
} // namespace QDXCommandsNamespace
