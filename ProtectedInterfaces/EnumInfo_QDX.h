// EnumInfo_QDX.h - A named set of named integer values that a command publishes for a property.
#pragma once

#include "QDXExport_QDX.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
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

namespace QDXCommandsNamespace
{

/// The named values of an int property, given where the property is registered: a list of names
/// numbered from 0, pairs of names and values (of a C++ enum, say) or an EnumInfo. The command publishes
/// them as RegisterEnumeratedPropertyValues does, and a call whose value is none of them fails before
/// the body runs:
///
///     RegisterMember<&Area::_unit>("unit", L"The unit.", In, Optional, Enumerated{"Millimetre", "Metre"});
///     RegisterMember<&Area::_unit>("unit", L"The unit.", In, Optional,
///                                  Enumerated{{"Millimetre", Unit::Millimetre}, {"Metre", Unit::Metre}});
///
/// It refers to what it was made from, so it lives only for the registration that takes it.
class Enumerated
{
public:
    /// A name alone, numbered by its position.
    struct Name
    {
        constexpr Name(const char* given) : text(given) {} // NOLINT(google-explicit-constructor)
        std::string_view text;
    };
    struct Value
    {
        template <class E, class = std::enable_if_t<std::is_enum<E>::value || std::is_integral<E>::value>>
        constexpr Value(const char* givenName, E givenValue)
            : name(givenName), value(static_cast<int>(givenValue))
        {
        }
        std::string_view name;
        int value;
    };

    Enumerated(std::initializer_list<Name> names) : _names(names) {}
    Enumerated(std::initializer_list<Value> values) : _values(values) {}
    explicit Enumerated(const EnumInfo& values) : _info(&values) {}

    std::size_t Size() const
    {
        return _info != nullptr ? static_cast<std::size_t>(_info->End() - _info->Begin())
                                : _names.size() + _values.size();
    }
    /// Visits every pair in order as (std::string_view name, int value); stops at the first false.
    template <class Visit> bool ForEach(Visit visit) const
    {
        int number = 0;
        for (const Name& name : _names)
        {
            if (!visit(name.text, number++))
            {
                return false;
            }
        }
        for (const Value& value : _values)
        {
            if (!visit(value.name, value.value))
            {
                return false;
            }
        }
        if (_info != nullptr)
        {
            for (EnumInfo::ConstIterator value = _info->Begin(); value != _info->End(); ++value)
            {
                if (!visit(std::string_view(value->first), value->second))
                {
                    return false;
                }
            }
        }
        return true;
    }

private:
    std::initializer_list<Name> _names;
    std::initializer_list<Value> _values;
    const EnumInfo* _info = nullptr;
};

} // namespace QDXCommandsNamespace
