// RegistrationFailure_QDX.cpp - Which registration of which command failed, kept for the module that
// registers the command to name it.
#include "Commands/RegistrationFailure_QDX.h"

#include "CommandBase_QDX.h"

#include <utility>

namespace QDXCommandsNamespace
{
namespace Internal
{
namespace
{

// The error is told by its address and confirmed by its text: an error caught and dropped may leave its
// address to a later one.
struct NotedFailure
{
    const std::exception* error = nullptr;
    std::string text;
    RegistrationFailure failure;
};

NotedFailure& Noted()
{
    static thread_local NotedFailure noted;
    return noted;
}

} // namespace

RegistrationFailure FailureOf(const CommandBase& command) noexcept
{
    RegistrationFailure failure;
    try
    {
        failure.commandName = command.GetName();
        failure.isConstructor = command.IsAConstructor();
    }
    catch (...)
    {
        // No name yet, or no memory for it: the module names the command by its own place.
    }
    return failure;
}

void NoteRegistrationFailure(const std::exception& error, RegistrationFailure failure) noexcept
{
    NotedFailure& noted = Noted();
    try
    {
        noted.text = error.what();
        noted.failure = std::move(failure);
        noted.error = &error;
    }
    catch (...)
    {
        // Without memory the failure is reported without the command.
        noted.error = nullptr;
    }
}

void ForgetRegistrationFailure() noexcept
{
    Noted().error = nullptr;
}

RegistrationFailure* FindRegistrationFailure(const std::exception& error) noexcept
{
    NotedFailure& noted = Noted();
    return noted.error == &error && noted.text == error.what() ? &noted.failure : nullptr;
}

} // namespace Internal
} // namespace QDXCommandsNamespace

// Members of CommandBase, kept here with the failures they note.

void CommandBase::AddInfoAgain(std::string_view name, RegisteredText description,
                               ReflectionInfo::DetailedDescriptionFunction detailedDescriptionFunction)
{
    Noting(FailedRegistration::Name, name,
           [&]
           { _reflectionInfo.AddInfo(std::string(name), description.View(), detailedDescriptionFunction); });
}

void CommandBase::RegisterArgListAgain(ArgumentList& list,
                                       ArgumentList::ConversionFunction conversionFunction)
{
    Noting(
        FailedRegistration::Signature, {}, [&] { _reflectionInfo.RegisterArgList(list, conversionFunction); },
        &list);
}

void CommandBase::RegisterArgListAgain(ArgumentList&& list,
                                       ArgumentList::ConversionFunction conversionFunction)
{
    // A list that fails its checks is not moved from.
    Noting(
        FailedRegistration::Signature, {},
        [&] { _reflectionInfo.RegisterArgList(std::move(list), conversionFunction); }, &list);
}

void CommandBase::NoteFailedRegistration(const std::exception& error, FailedRegistration kind,
                                         std::string_view name, const ArgumentList* signature) const noexcept
{
    try
    {
        QDXCommandsNamespace::Internal::RegistrationFailure failure =
            QDXCommandsNamespace::Internal::FailureOf(*this);
        switch (kind)
        {
        case FailedRegistration::Name:
            failure.registration = "its name " + std::string(name);
            break;
        case FailedRegistration::Property:
            failure.registration = "the property " + std::string(name);
            break;
        case FailedRegistration::ReturnValue:
            failure.registration = "the return value";
            break;
        case FailedRegistration::Values:
            failure.registration = "the values of " + std::string(name);
            break;
        case FailedRegistration::Signature:
            failure.registration = "the signature (";
            for (ArgumentList::ConstIterator argument = signature->Begin(); argument != signature->End();
                 ++argument)
            {
                failure.registration += (argument == signature->Begin() ? "" : ", ") + *argument;
            }
            failure.registration += ")";
            break;
        }
        QDXCommandsNamespace::Internal::NoteRegistrationFailure(error, std::move(failure));
    }
    catch (...)
    {
        // Noting is a courtesy to the message; the error itself goes on unchanged.
    }
}
