// JournalValue.cpp - A script value as the journal writes it: literals, arrays, objects, held values.
#include "JournalValue.h"

#include "JournalLiterals.h"
#include "ValueRules.h"

namespace QDXHost
{

// Builds, inspects and prints the trees of script values that the journal writes. One Of overload
// walks a ScriptValueReader recursively; the other lets ValueRules::Write drive a JournalRecorder
// and takes the finished tree from its stack. The recorder works in postfix order: a value is
// pushed first, and SetElement then moves it into the array lying below it. Source turns a tree
// into text and leaves held values to the function its caller passes.
JournalValue JournalValue::Literal(std::wstring text)
{
    JournalValue value;
    value.text = std::move(text);
    return value;
}

JournalValue JournalValue::EmptyObject()
{
    JournalValue object;
    object.kind = Kind::Object;
    return object;
}

JournalValue JournalValue::Of(const ScriptValueReader& value)
{
    switch (value.Kind())
    {
    case ScriptKind::Undefined:
        return Literal(L"undefined");
    case ScriptKind::Null:
        return Literal(L"null");
    case ScriptKind::Boolean:
        return Literal(value.Boolean() ? L"true" : L"false");
    case ScriptKind::Number:
        return Literal(JournalLiterals::Number(value.Number()));
    case ScriptKind::String:
        return Literal(JournalLiterals::Text(value.Text()));
    case ScriptKind::Array:
    {
        JournalValue array;
        array.kind = Kind::Array;
        const std::size_t length = value.Length();
        for (std::size_t i = 0; i < length; ++i)
        {
            // Array elements carry an empty key, which Source never prints. Nested arrays and
            // objects are converted by the recursive Of before the member is added.
            value.VisitElement(i, [&](const ScriptValueReader& element)
                               { array.members.emplace_back(std::wstring(), Of(element)); });
        }
        return array;
    }
    case ScriptKind::Function:
        // No command takes one, so any function fails the call as this one did.
        return Literal(L"function () {}");
    case ScriptKind::Object:
        break;
    }
    // A held value is asked for before the properties are visited: an object that has one stays a
    // reference for heldText, and only the rest are spelled out member by member.
    if (std::shared_ptr<WeakValue> held = value.Held())
    {
        JournalValue wrapped;
        wrapped.kind = Kind::Held;
        wrapped.held = std::move(held);
        return wrapped;
    }
    JournalValue object = EmptyObject();
    value.VisitProperties([&](const std::wstring& key, const ScriptValueReader& member)
                          { object.members.emplace_back(key, Of(member)); });
    return object;
}

JournalValue JournalValue::Of(const std::shared_ptr<WeakValue>& value, bool absentAsNull)
{
    // Without a target the recorder only builds the tree. If Write pushed nothing, Take gives the
    // default value, the literal undefined.
    JournalRecorder recorder;
    ValueRules::Write(value, absentAsNull, recorder);
    return recorder.Take();
}

bool JournalValue::HoldsAny() const
{
    if (kind == Kind::Held)
    {
        return true;
    }
    // Literals have no members, so they fall through to false; the search stops at the first held
    // value it meets.
    for (const auto& member : members)
    {
        if (member.second.HoldsAny())
        {
            return true;
        }
    }
    return false;
}

std::wstring
JournalValue::Source(const std::function<std::wstring(const std::shared_ptr<WeakValue>&)>& heldText) const
{
    switch (kind)
    {
    case Kind::Literal:
        return text;
    case Kind::Held:
        return heldText(held);
    case Kind::Array:
    case Kind::Object:
        break;
    }
    std::wstring out = kind == Kind::Array ? L"[" : L"{";
    for (const auto& member : members)
    {
        // A length of 1 means that only the opening bracket is there, so no separator is due: [1,
        // 2] grows as "[", "[1", "[1, 2".
        out += (out.size() == 1 ? L"" : L", ");
        if (kind == Kind::Object)
        {
            out += JournalLiterals::Key(member.first) + L": ";
        }
        out += member.second.Source(heldText);
    }
    return out + (kind == Kind::Array ? L"]" : L"}");
}

// Serves both as the final result and as the pop that SetElement relies on. The value is moved
// out, so a second call gives the one below it.
JournalValue JournalRecorder::Take()
{
    if (_stack.empty())
    {
        return JournalValue();
    }
    JournalValue top = std::move(_stack.back());
    _stack.pop_back();
    return top;
}

void JournalRecorder::Undefined()
{
    // As in the other callbacks, the value is recorded before the target is called, so a target
    // that throws leaves it on the stack.
    _stack.push_back(JournalValue::Literal(L"undefined"));
    if (_target != nullptr)
    {
        _target->Undefined();
    }
}

void JournalRecorder::Null()
{
    _stack.push_back(JournalValue::Literal(L"null"));
    if (_target != nullptr)
    {
        _target->Null();
    }
}

void JournalRecorder::Boolean(bool value)
{
    _stack.push_back(JournalValue::Literal(value ? L"true" : L"false"));
    if (_target != nullptr)
    {
        _target->Boolean(value);
    }
}

void JournalRecorder::Integer(int value)
{
    _stack.push_back(JournalValue::Literal(JournalLiterals::Number(value)));
    if (_target != nullptr)
    {
        _target->Integer(value);
    }
}

void JournalRecorder::Number(double value)
{
    _stack.push_back(JournalValue::Literal(JournalLiterals::Number(value)));
    if (_target != nullptr)
    {
        _target->Number(value);
    }
}

void JournalRecorder::Text(const std::wstring& value)
{
    _stack.push_back(JournalValue::Literal(JournalLiterals::Text(value)));
    if (_target != nullptr)
    {
        _target->Text(value);
    }
}

void JournalRecorder::Array(std::size_t length)
{
    JournalValue array;
    array.kind = JournalValue::Kind::Array;
    // The slots start as the literal undefined, so an element that is never set still prints:
    // Array(2) with only element 0 set to 1 gives [1, undefined].
    array.members.resize(length);
    _stack.push_back(std::move(array));
    if (_target != nullptr)
    {
        _target->Array(length);
    }
}

void JournalRecorder::SetElement(std::size_t index)
{
    // The element lies above its array, so it must be popped before back() means the array: with
    // [array, 7] on the stack, SetElement(0) leaves [array] holding 7. An index past the length
    // drops the element from the record, but the target is still told.
    JournalValue element = Take();
    if (!_stack.empty() && index < _stack.back().members.size())
    {
        _stack.back().members[index].second = std::move(element);
    }
    if (_target != nullptr)
    {
        _target->SetElement(index);
    }
}

void JournalRecorder::KeepHeld(const std::shared_ptr<WeakValue>& value)
{
    JournalValue held;
    held.kind = JournalValue::Kind::Held;
    held.held = value;
    _stack.push_back(std::move(held));
}

void JournalRecorder::Wrapped(const std::shared_ptr<WeakValue>& value,
                              const std::vector<std::string>& propertyNames)
{
    // The record shares ownership of the value and so keeps it alive. The property names go to the
    // target only.
    KeepHeld(value);
    if (_target != nullptr)
    {
        _target->Wrapped(value, propertyNames);
    }
}

void JournalRecorder::Options(const BoundExtension& extension, const std::shared_ptr<WeakValue>& value,
                              const std::vector<std::string>& propertyNames)
{
    KeepHeld(value);
    if (_target != nullptr)
    {
        _target->Options(extension, value, propertyNames);
    }
}

} // namespace QDXHost
