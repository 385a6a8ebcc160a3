// ClampCommand.cpp - Sample.clamp: a command that reports what it changed as warnings.
#include "ClampCommand.h"

#include "MemberAccessors.h"
#include "NumberText.h"
#include "StandardTypes_QDX.h"

#include <utility>

using QDXCommandsNamespace::DoubleType;

Sample::ClampCommand::ClampCommand()
{
    RegisterReflectionInfo();
}

void Sample::ClampCommand::RegisterReflectionInfo()
{
    using Value = MemberAccessors<ClampCommand, double, &ClampCommand::_value>;
    using Minimum = MemberAccessors<ClampCommand, double, &ClampCommand::_minimum>;
    using Maximum = MemberAccessors<ClampCommand, double, &ClampCommand::_maximum>;
    using Result = MemberAccessors<ClampCommand, double, &ClampCommand::_result>;

    RegisterCommandInfo("clamp", L"Limits a value to a range and warns when the value had to be changed.");
    RegisterProperty<double, DoubleType>("value", L"The value to limit.", EMPTY_DETAILED_DESCRIPTION, In,
                                         Required, &Value::Set, &Value::Get, &Value::SetByValue,
                                         &Value::GetByValue);
    RegisterProperty<double, DoubleType>("minimum", L"The smallest value allowed.",
                                         EMPTY_DETAILED_DESCRIPTION, In, Required, &Minimum::Set,
                                         &Minimum::Get, &Minimum::SetByValue, &Minimum::GetByValue);
    RegisterProperty<double, DoubleType>("maximum", L"The largest value allowed.", EMPTY_DETAILED_DESCRIPTION,
                                         In, Required, &Maximum::Set, &Maximum::Get, &Maximum::SetByValue,
                                         &Maximum::GetByValue);
    RegisterReturnValue<double, DoubleType>(L"The value, moved into the range when it lay outside.",
                                            EMPTY_DETAILED_DESCRIPTION, &Result::Set, &Result::Get,
                                            &Result::SetByValue, &Result::GetByValue);

    ArgumentList signature;
    for (const char* name : {"value", "minimum", "maximum"})
    {
        signature.AddArgument(name);
    }
    RegisterArgList(std::move(signature), nullptr);
}

void Sample::ClampCommand::RunImpl()
{
    if (_minimum > _maximum)
    {
        LogWarningMessage(L"The minimum " + NumberText(_minimum) + L" is greater than the maximum " +
                              NumberText(_maximum) + L"; the two were swapped.",
                          0);
        std::swap(_minimum, _maximum);
    }
    _result = _value;
    if (_value < _minimum)
    {
        LogWarningMessage(L"The value " + NumberText(_value) + L" lies below the minimum " +
                              NumberText(_minimum) + L" and was raised to it.",
                          0);
        _result = _minimum;
    }
    else if (_value > _maximum)
    {
        LogWarningMessage(L"The value " + NumberText(_value) + L" lies above the maximum " +
                              NumberText(_maximum) + L" and was lowered to it.",
                          0);
        _result = _maximum;
    }
}
