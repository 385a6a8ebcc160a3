// JournalCheck.cpp - App.expectResult: the check of one recorded result when a journal is replayed.
#include "JournalCheck.h"

#include "ExplainedError.h"
#include "HostFunctions.h"
#include "JournalLiterals.h"
#include "JournalValue.h"

#include <memory>
#include <string>

namespace QDXHost
{
namespace
{

// The literal of a value of a strong type is the literal of its dump.
std::wstring Compared(const JournalValue& value)
{
    return value.kind == JournalValue::Kind::Held ? JournalLiterals::Text(HostFunctions::Dump(value.held))
                                                  : value.text;
}

std::wstring Shown(const JournalValue& value)
{
    // For messages only: arrays and objects are written out in full, with the dump text in place
    // of each strong value.
    return value.Source([](const std::shared_ptr<WeakValue>& held)
                        { return JournalLiterals::Text(HostFunctions::Dump(held)); });
}

const JournalValue& MemberOf(const JournalValue& object, const std::wstring& key)
{
    // Static because a reference to it is returned. A missing property is compared as a default
    // value, so the caller needs no separate case for it.
    static const JournalValue absent;
    for (const auto& member : object.members)
    {
        if (member.first == key)
        {
            return member.second;
        }
    }
    return absent;
}

// The expected value decides what is compared, so the two sides cannot be swapped: expected {a: 1}
// accepts actual {a: 1, b: 2}, as properties that were not recorded are not looked at. Arrays must
// agree in length and order.
bool Same(const JournalValue& actual, const JournalValue& expected)
{
    switch (expected.kind)
    {
    case JournalValue::Kind::Object:
        if (actual.kind != JournalValue::Kind::Object)
        {
            return false;
        }
        for (const auto& member : expected.members)
        {
            if (!Same(MemberOf(actual, member.first), member.second))
            {
                return false;
            }
        }
        return true;
    case JournalValue::Kind::Array:
        if (actual.kind != JournalValue::Kind::Array || actual.members.size() != expected.members.size())
        {
            return false;
        }
        for (std::size_t index = 0; index < expected.members.size(); ++index)
        {
            if (!Same(actual.members[index].second, expected.members[index].second))
            {
                return false;
            }
        }
        return true;
    case JournalValue::Kind::Literal:
    case JournalValue::Kind::Held:
        break;
    }
    // A literal and a strong value may meet here: the journal holds the dump as text, while the
    // replayed call returns the live value. Compared brings both to the same literal.
    return (actual.kind == JournalValue::Kind::Literal || actual.kind == JournalValue::Kind::Held) &&
           Compared(actual) == Compared(expected);
}

} // namespace

void JournalCheck::ExpectResult(const ScriptValueReader& actualValue, const ScriptValueReader& expectedValue)
{
    const JournalValue actual = JournalValue::Of(actualValue);
    const JournalValue expected = JournalValue::Of(expectedValue);
    // Two objects are compared property by property here, although Same could do it, so that the
    // message can name the property that differs. A difference deeper down is reported under its
    // outermost property.
    if (expected.kind == JournalValue::Kind::Object && actual.kind == JournalValue::Kind::Object)
    {
        for (const auto& member : expected.members)
        {
            const JournalValue& found = MemberOf(actual, member.first);
            if (!Same(found, member.second))
            {
                throw ExplainedError(L"App.expectResult: " + member.first + L" is " + Shown(found) +
                                         L" after the call, but the journal recorded " +
                                         Shown(member.second) + L".",
                                     std::wstring());
            }
        }
        return;
    }
    // Reached for arrays, literals and strong values, and when only one side is an object; the
    // message then shows both values whole.
    if (!Same(actual, expected))
    {
        throw ExplainedError(L"App.expectResult: the call returned " + Shown(actual) +
                                 L", but the journal recorded " + Shown(expected) + L".",
                             std::wstring());
    }
}

} // namespace QDXHost
