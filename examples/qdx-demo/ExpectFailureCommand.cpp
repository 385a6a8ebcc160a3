// ExpectFailureCommand.cpp - App.expectFailure: the host's command that announces an expected failure.
#include "ExpectFailureCommand.h"

#include "MemberAccessors.h"
#include "QDXErrorManager_QDX.h"
#include "StandardTypes_QDX.h"

#include <utility>

// Declares a command with one required input, which the registered accessors store in _message,
// and passes that text to the error manager when the command runs. The signature refers to the
// property by its name, so "message" must be spelled alike in both registrations.
QDXDemo::ExpectFailureCommand::ExpectFailureCommand()
{
    using Message =
        Sample::MemberAccessors<ExpectFailureCommand, std::wstring, &ExpectFailureCommand::_message>;

    RegisterCommandInfo("expectFailure",
                        L"Announces that the next command must fail with the given message.");
    RegisterProperty<std::wstring, QDXCommandsNamespace::WStringType>(
        "message", L"The expected message; blanks and line breaks do not count, * matches any message.",
        EMPTY_DETAILED_DESCRIPTION, In, Required, &Message::Set, &Message::Get, &Message::SetObject,
        &Message::GetObjectCopy);
    ArgumentList signature;
    signature.AddArgument("message");
    RegisterArgList(std::move(signature), nullptr);
}

void QDXDemo::ExpectFailureCommand::RunImpl()
{
    // The list holds a single message, so one run announces one expected failure.
    QDXErrorManager::RegisterMessages({_message}, QDXErrorManager::EFAIL);
}
