// ExpectFailureCommand.h - App.expectFailure: the host's command that announces an expected failure.
#pragma once

#include "CommandBase_QDX.h"

#include <cstdint>
#include <string>

namespace QDXDemo
{

/// Test scripts call App.expectFailure(message) before a command that must fail with that message.
/// The announcement is made while this command runs, so that its own end-of-run report consumes
/// the flag the announcement raises and the judgement falls on the next command.
class ExpectFailureCommand : public CommandBase
{
public:
    ExpectFailureCommand();

private:
    void RunImpl() override;
    std::uint64_t SizeOfImpl() const override { return sizeof(ExpectFailureCommand); }

    std::wstring _message;
};

} // namespace QDXDemo
