// RepeatCommand.h - Words.repeat: a text repeated a number of times, with an optional separator.
#pragma once

#include <QDXCommandsInfra.h>

#include <stdexcept>
#include <string>

class RepeatCommand : public CommandBase
{
public:
    RepeatCommand()
    {
        RegisterCommandInfo("repeat", L"Repeats a text.");
        RegisterMember<&RepeatCommand::_text>("text", L"The text to repeat.", In, Required);
        RegisterMember<&RepeatCommand::_count>("count", L"How often the text is repeated.", In, Required);
        RegisterOptionMember<&RepeatCommand::_separator>("separator", L"The text between two repetitions.");
        RegisterReturnMember<&RepeatCommand::_result>(L"The repeated text.");
        RegisterArgList({"text", "count"}); // Words.repeat('ab', 3)
    }

private:
    void RunImpl() override
    {
        if (_count < 0)
        {
            throw std::invalid_argument("The count must not be negative."); // the script gets an Error
        }
        for (int i = 0; i < _count; ++i)
        {
            _result += (i == 0 ? L"" : _separator) + _text;
        }
    }

    std::wstring _text;
    int _count = 0;
    std::wstring _separator;
    std::wstring _result;
};
