// EnumInfo_QDX.cpp - A named set of named integer values that a command publishes for a property.
#include "EnumInfo_QDX.h"

#include <stdexcept>

EnumInfo::EnumInfo() = default;

EnumInfo::EnumInfo(std::string name, std::wstring description)
    : _name(std::move(name)), _description(std::move(description))
{
}

void EnumInfo::SetName(std::string name, std::wstring description)
{
    _name = std::move(name);
    _description = std::move(description);
}

int EnumInfo::AddValue(const std::string& name, int value)
{
    if (!IsValuesUnique(name, value))
    {
        throw std::logic_error("Duplicate input value. THe input value must be unique");
    }
    // Commands fill a set of a few values on every construction: grow once for them.
    if (_values.empty())
    {
        _values.reserve(8);
    }
    _values.emplace_back(name, value);
    return static_cast<int>(_values.size() - 1);
}

int EnumInfo::GetValue(const std::string& name) const
{
    for (const Value& pair : _values)
    {
        if (pair.first == name)
        {
            return pair.second;
        }
    }
    throw std::invalid_argument("Requested value by unregistered name.");
}

void EnumInfo::GetValueNames(std::vector<std::string>& names) const
{
    names.clear();
    names.reserve(_values.size());
    for (const Value& pair : _values)
    {
        names.push_back(pair.first);
    }
}

bool EnumInfo::IsValuesUnique(const std::string& name, int value) const
{
    for (const Value& pair : _values)
    {
        if (pair.first == name || pair.second == value)
        {
            return false;
        }
    }
    return true;
}
