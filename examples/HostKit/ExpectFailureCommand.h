// ExpectFailureCommand.h - App.expectFailure: the host's command that announces an expected failure.
#pragma once

#include "HostCommand.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class QDXStrongModule;

namespace QDXHostKit
{

/// Test scripts call App.expectFailure before a command that must fail with the given message. The
/// announcement is made while this command runs, so that its own end-of-run report consumes the flag
/// the announcement raises and the judgement falls on the next command.
class ExpectFailureCommand : public HostCommand<ExpectFailureCommand>
{
public:
    /// The arguments a host offers scripts.
    enum class Form
    {
        /// expectFailure(message): a success of the next command is an error.
        Message,
        /// expectFailure(messages, [trapType]): one message or an array of them, and EFAIL (the default:
        /// a success is an error) or ETRAP (a success is accepted) from trapTypeValues.
        MessagesAndTrapType
    };

    explicit ExpectFailureCommand(Form form);

    /// Registers the command, and for MessagesAndTrapType the list type it takes, in the module.
    static void Register(QDXStrongModule& module, Form form);

    /// The messages of the last announcement, which are then forgotten: a host takes them before each
    /// command, so that it can show them beside a failure that did not match. Inline, since before
    /// almost every command there is nothing to take.
    static std::vector<std::wstring> TakeAnnounced()
    {
        return _announced.empty() ? std::vector<std::wstring>() : std::exchange(_announced, {});
    }

private:
    template <Form F> static std::shared_ptr<CommandBase> Create();
    void RunImpl() override;

    // A plain static, so that reading it passes no guard; it starts empty.
    static std::vector<std::wstring> _announced;

    Form _form;
    std::wstring _message;
    std::vector<std::wstring> _messages;
    int _trapType;
};

} // namespace QDXHostKit
