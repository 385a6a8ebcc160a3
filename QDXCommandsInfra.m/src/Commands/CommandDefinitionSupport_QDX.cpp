// CommandDefinitionSupport_QDX.cpp - What the command definitions need of the library: named values kept
// for every construction, their messages.
#include "detail/CommandDefinitionSupport_QDX.h"

#include <algorithm>
#include <stdexcept>

namespace QDXCommandsNamespace
{
namespace Detail
{

// Keeps a definition's named values ready for repeated use and words the errors about a missing or
// needless .Returns. The constructor stores every pair in _given, but puts into _info only those
// whose name and number are both new: after A=1, both B=1 and A=2 count as repeats. Get hands out
// _info.
DefinedValues::DefinedValues(const Enumerated& values) : _isGiven(true)
{
    values.ForEach(
        [this](std::string_view name, int value)
        {
            const bool taken = std::any_of(_info.Begin(), _info.End(),
                                           [&](const EnumInfo::Value& pair)
                                           { return pair.first == name || pair.second == value; });
            _given.emplace_back(std::string(name), value);
            if (taken)
            {
                _repeated = true;
            }
            else
            {
                _info.AddValue(_given.back().first, value);
            }
            return true;
        });
}

Enumerated DefinedValues::Get() const
{
    // With repeats, all pairs go through a new EnumInfo in their given order, so its own response
    // to a repeat arises here, at each Get, and not in the constructor.
    if (_repeated)
    {
        EnumInfo again;
        for (const auto& [name, value] : _given)
        {
            again.AddValue(name, value);
        }
    }
    return Enumerated(_info);
}

void ThrowReturnsMismatch(const std::string& commandName, bool returnsValue)
{
    if (returnsValue)
    {
        throw std::logic_error(
            "The command " + commandName +
            " returns a value: its definition gives it a text with .Returns(description).");
    }
    throw std::logic_error("The command " + commandName +
                           " returns nothing, so its definition gives no .Returns.");
}

} // namespace Detail
} // namespace QDXCommandsNamespace
