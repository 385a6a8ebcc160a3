// RepeatCommand.h - Words.repeat: a text repeated a number of times, with an optional separator.
#pragma once

#include <CommandBase_QDX.h>

#include <cstdint>
#include <string>

namespace Words
{

class RepeatCommand : public CommandBase
{
public:
    RepeatCommand();

private:
    void RunImpl() override;
    std::uint64_t SizeOfImpl() const override { return sizeof(RepeatCommand); }

    static RepeatCommand& Of(CommandBase* command);
    static const RepeatCommand& Of(const CommandBase* command);

    std::wstring _text;
    int _count = 0;
    std::wstring _separator;
    std::wstring _result;
};

} // namespace Words
