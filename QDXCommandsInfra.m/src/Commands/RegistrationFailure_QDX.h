// RegistrationFailure_QDX.h - Which registration of which command failed, kept for the module that
// registers the command to name it.
#pragma once

#include <exception>
#include <string>

class CommandBase;

namespace QDXCommandsNamespace
{
namespace Internal
{

/// One failed registration, as the command noted it and its module completed it.
struct RegistrationFailure
{
    /// The command's registered name; empty when it had none yet.
    std::string commandName;
    bool isConstructor = false;
    /// What was registered: "the property litres"; empty for the module's own registration of the command.
    std::string registration;
    /// Set by the innermost module that the failure passed: "Garden.water", or "A command of Garden".
    std::string where;
};

/// A failure of the command, with its name and kind when it has registered a name; one without is named
/// by its module's place.
RegistrationFailure FailureOf(const CommandBase& command) noexcept;
/// Keeps the failure of the error on this thread, in place of any earlier one.
void NoteRegistrationFailure(const std::exception& error, RegistrationFailure failure) noexcept;
/// Forgets the failure noted: a module does so before it initialises, so that no failure of an error
/// caught and dropped earlier is taken for one of its own.
void ForgetRegistrationFailure() noexcept;
/// The failure noted of this very error on this thread, or null.
RegistrationFailure* FindRegistrationFailure(const std::exception& error) noexcept;

} // namespace Internal
} // namespace QDXCommandsNamespace
