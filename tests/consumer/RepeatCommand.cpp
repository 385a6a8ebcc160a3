// RepeatCommand.cpp - Words.repeat: a text repeated a number of times, with an optional separator.
#include "RepeatCommand.h"

#include <StandardTypes_QDX.h>

#include <stdexcept>

using QDXCommandsNamespace::IntType;
using QDXCommandsNamespace::WStringType;

// Each registration pairs a C++ type with its strong type and gives two lambdas, one that writes
// the field and one that reads it. They capture nothing and receive the command as an argument, so
// they work on whichever object is passed in.
Words::RepeatCommand::RepeatCommand()
{
    RegisterCommandInfo("repeat", L"Repeats a text.");
    RegisterProperty<std::wstring, WStringType>(
        "text", L"The text to repeat.", EMPTY_DETAILED_DESCRIPTION, In, Required,
        [](CommandBase* c, const std::wstring& v) { Of(c)._text = v; },
        [](const CommandBase* c) { return Of(c)._text; }, nullptr, nullptr);
    RegisterProperty<int, IntType>(
        "count", L"How often the text is repeated.", EMPTY_DETAILED_DESCRIPTION, In, Required,
        [](CommandBase* c, const int& v) { Of(c)._count = v; },
        [](const CommandBase* c) { return Of(c)._count; }, nullptr, nullptr);
    // Optional and in no signature: scripts set it through the options object.
    RegisterProperty<std::wstring, WStringType>(
        "separator", L"The text between two repetitions.", EMPTY_DETAILED_DESCRIPTION, In, Optional,
        [](CommandBase* c, const std::wstring& v) { Of(c)._separator = v; },
        [](const CommandBase* c) { return Of(c)._separator; }, nullptr, nullptr);
    RegisterReturnValue<std::wstring, WStringType>(
        L"The repeated text.", EMPTY_DETAILED_DESCRIPTION,
        [](CommandBase* c, const std::wstring& v) { Of(c)._result = v; },
        [](const CommandBase* c) { return Of(c)._result; }, nullptr, nullptr);
    // The names must match properties registered above, and their order is the order of the
    // arguments in a call.
    RegisterArgList(ArgumentList{"text", "count"}, nullptr);
}

void Words::RepeatCommand::RunImpl()
{
    // Without this check a negative count would skip the loop and pass for an empty result. Zero
    // is allowed and adds nothing.
    if (_count < 0)
    {
        throw std::invalid_argument("The count must not be negative.");
    }
    for (int i = 0; i < _count; ++i)
    {
        // The separator goes in front of every repetition but the first, so "ab" three times with
        // "-" gives "ab-ab-ab".
        _result += (i == 0 ? L"" : _separator) + _text;
    }
}

// The cast is unchecked, so the command must really be a RepeatCommand. This holds as long as the
// lambdas registered here are run only on objects of this class.
Words::RepeatCommand& Words::RepeatCommand::Of(CommandBase* command)
{
    return *static_cast<RepeatCommand*>(command);
}

const Words::RepeatCommand& Words::RepeatCommand::Of(const CommandBase* command)
{
    return *static_cast<const RepeatCommand*>(command);
}
