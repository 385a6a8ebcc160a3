// ClampCommand.cpp - Sample.clamp: a command that reports what it changed as warnings.
#include "ClampCommand.h"

#include "NumberText.h"

// Limits a value to a range and logs a warning for each correction. The constructor registers
// three required inputs in one signature, in the order value, minimum, maximum; the body then
// reads those members and leaves its answer in the return member.
Sample::ClampCommand::ClampCommand()
{
    RegisterReflectionInfo();
}

void Sample::ClampCommand::RegisterReflectionInfo()
{
    RegisterCommandInfo("clamp", L"Limits a value to a range and warns when the value had to be changed.");
    RegisterMember<&ClampCommand::_value>("value", L"The value to limit.", In, Required);
    RegisterMember<&ClampCommand::_minimum>("minimum", L"The smallest value allowed.", In, Required);
    RegisterMember<&ClampCommand::_maximum>("maximum", L"The largest value allowed.", In, Required);
    RegisterReturnMember<&ClampCommand::_result>(L"The value, moved into the range when it lay outside.");

    RegisterArgList({"value", "minimum", "maximum"});
}

void Sample::ClampCommand::RunImpl()
{
    if (_minimum > _maximum)
    {
        // Logged before the swap, so the text names the limits as the caller passed them. The swap
        // must precede the comparisons below: 12 with limits 10 and 0.5 is then checked against
        // 0.5 to 10 and gives 10.
        LogWarningMessage(L"The minimum " + NumberText(_minimum) + L" is greater than the maximum " +
                          NumberText(_maximum) + L"; the two were swapped.");
        std::swap(_minimum, _maximum);
    }
    _result = _value;
    if (_value < _minimum)
    {
        LogWarningMessage(L"The value " + NumberText(_value) + L" lies below the minimum " +
                          NumberText(_minimum) + L" and was raised to it.");
        _result = _minimum;
    }
    else if (_value > _maximum)
    {
        LogWarningMessage(L"The value " + NumberText(_value) + L" lies above the maximum " +
                          NumberText(_maximum) + L" and was lowered to it.");
        _result = _maximum;
    }
}
