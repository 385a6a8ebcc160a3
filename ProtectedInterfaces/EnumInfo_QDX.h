// EnumInfo_QDX.h - A named set of named integer values that a command publishes for a property.
#pragma once

#include "QDXExport_QDX.h"

#include <string>
#include <utility>
#include <vector>

/// Name/value pairs in insertion order; no two pairs share a name or a value.
class QDX_API EnumInfo
{
public:
    using Value = std::pair<std::string, int>;
    using ConstIterator = std::vector<Value>::const_iterator;

    EnumInfo();
    EnumInfo(std::string name, std::wstring description);

    void SetName(std::string name, std::wstring description);
    std::string GetName() const { return _name; }
    std::wstring GetDescription() const { return _description; }

    /// Returns the index of the new pair; throws std::logic_error when the name or the value is taken.
    int AddValue(const std::string& name, int value);
    /// Throws std::invalid_argument when no pair has the name.
    int GetValue(const std::string& name) const;
    /// Replaces the vector's contents with the names in insertion order.
    void GetValueNames(std::vector<std::string>& names) const;

    ConstIterator Begin() const { return _values.begin(); }
    ConstIterator End() const { return _values.end(); }

private:
    bool IsValuesUnique(const std::string& name, int value) const;

    std::string _name;
    std::wstring _description;
    std::vector<Value> _values;
};
