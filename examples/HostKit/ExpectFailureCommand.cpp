// ExpectFailureCommand.cpp - App.expectFailure: the host's command that announces an expected failure.
#include "ExpectFailureCommand.h"

#include "WStringListType.h"

#include "EnumInfo_QDX.h"
#include "QDXErrorManager_QDX.h"
#include "QDXStrongModule_QDX.h"
#include "StandardTypes_QDX.h"

using QDXCommandsNamespace::IntType;
using QDXCommandsNamespace::WStringType;

namespace QDXHostKit
{

// Lets a script tell QDXErrorManager which failure messages to expect next. The form chosen at
// construction decides which arguments are registered, and RunImpl reads only the members that
// belong to that form. Register gives the module an instance together with a factory for the same
// form, and each run leaves its messages in the static _announced for TakeAnnounced.
ExpectFailureCommand::ExpectFailureCommand(Form form) : _form(form), _trapType(QDXErrorManager::EFAIL)
{
    if (form == Form::Message)
    {
        RegisterCommandInfo("expectFailure",
                            L"Announces that the next command must fail with the given message.");
        Input<std::wstring, WStringType, &ExpectFailureCommand::_message>(
            "message", L"The expected message; blanks and line breaks do not count, * matches any message.");
        Signature({"message"});
        return;
    }
    RegisterCommandInfo("expectFailure", L"Announces that the next command must fail with one of the "
                                         L"messages; \"*\" stands for any message.");
    Input<std::vector<std::wstring>, WStringListType, &ExpectFailureCommand::_messages>(
        "messages", L"The expected message, or an array of them; blanks and line breaks do not count.");
    // The constructor starts _trapType at EFAIL, which is the value that holds when the script
    // leaves this argument out.
    Input<int, IntType, &ExpectFailureCommand::_trapType>(
        "trapType", L"EFAIL (the default): a success is an error; ETRAP: a success is accepted.", Optional);
    EnumInfo trapTypes("trapTypes", L"");
    trapTypes.AddValue("EFAIL", QDXErrorManager::EFAIL);
    trapTypes.AddValue("ETRAP", QDXErrorManager::ETRAP);
    RegisterEnumeratedPropertyValues("trapType", trapTypes);
    Signature({"messages", "trapType"});
}

// The form is a template argument, so that each form gets a plain function without captured state
// that can be passed as the factory.
template <ExpectFailureCommand::Form F> std::shared_ptr<CommandBase> ExpectFailureCommand::Create()
{
    return std::make_shared<ExpectFailureCommand>(F);
}

void ExpectFailureCommand::Register(QDXStrongModule& module, Form form)
{
    if (form == Form::Message)
    {
        module.Register(ExpectFailureCommand(form), &Create<Form::Message>);
        return;
    }
    module.Register(WStringListType::GetInstance());
    module.Register(ExpectFailureCommand(form), &Create<Form::MessagesAndTrapType>);
}

std::vector<std::wstring> ExpectFailureCommand::_announced;

void ExpectFailureCommand::RunImpl()
{
    if (_form == Form::Message)
    {
        QDXErrorManager::RegisterMessages({_message}, QDXErrorManager::EFAIL);
        // Assigning replaces an earlier announcement that was not taken, so the lists do not pile
        // up.
        _announced = {_message};
        return;
    }
    _announced = _messages;
    // The member is an int, so it is mapped back to an enumerator here; a value other than EFAIL
    // counts as ETRAP.
    QDXErrorManager::RegisterMessages(
        _messages, _trapType == QDXErrorManager::EFAIL ? QDXErrorManager::EFAIL : QDXErrorManager::ETRAP);
}

} // namespace QDXHostKit
