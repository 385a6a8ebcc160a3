// DuktapeValueReader.cpp - One value of the Duktape stack as the binding core reads it.
#include "DuktapeValueReader.h"

#include "HeldValueTable.h"
#include "HiddenKeys.h"
#include "ScriptErrors.h"
#include "ScriptText.h"

namespace QDXHost
{
namespace
{

// Restores the stack when a visit ends, also when the visitor throws.
class StackTop
{
public:
    explicit StackTop(duk_context* context) : _context(context), _top(duk_get_top(context)) {}
    ~StackTop() { duk_set_top(_context, _top); }
    // A copy would reset the stack a second time, when its top may have moved on.
    StackTop(const StackTop&) = delete;
    StackTop& operator=(const StackTop&) = delete;

private:
    duk_context* _context;
    duk_idx_t _top;
};

} // namespace

ScriptKind DuktapeValueReader::Kind() const
{
    switch (duk_get_type(_context, _index))
    {
    case DUK_TYPE_BOOLEAN:
        return ScriptKind::Boolean;
    case DUK_TYPE_NUMBER:
        return ScriptKind::Number;
    case DUK_TYPE_STRING:
        return ScriptKind::String;
    case DUK_TYPE_NULL:
        return ScriptKind::Null;
    case DUK_TYPE_OBJECT:
        break;
    default:
        // Also what a plain buffer, a pointer or a lightfunc of Duktape reads as.
        return ScriptKind::Undefined;
    }
    // Arrays and functions have the object type as well, so they are told apart only here.
    if (duk_is_array(_context, _index))
    {
        return ScriptKind::Array;
    }
    return duk_is_function(_context, _index) ? ScriptKind::Function : ScriptKind::Object;
}

bool DuktapeValueReader::Boolean() const
{
    return duk_get_boolean(_context, _index) != 0;
}

double DuktapeValueReader::Number() const
{
    return duk_get_number(_context, _index);
}

std::wstring DuktapeValueReader::Text() const
{
    duk_size_t length = 0;
    // The length is taken along, so a zero character inside the string does not cut it short.
    const char* text = duk_get_lstring(_context, _index, &length);
    return text != nullptr ? WideFromScript(text, length) : std::wstring();
}

std::shared_ptr<WeakValue>* DuktapeValueReader::HeldValue(duk_context* context, duk_idx_t index)
{
    return HeldValueTable::Of(context).Find(context, index);
}

std::shared_ptr<WeakValue> DuktapeValueReader::Held() const
{
    std::shared_ptr<WeakValue>* held = HeldValue(_context, _index);
    // The copy shares ownership, so the value stays alive even if the script object is collected.
    return held != nullptr ? *held : nullptr;
}

const BoundExtension* DuktapeValueReader::Extension() const
{
    // Tested first, because Duktape throws when a property of undefined or null is read.
    if (!duk_is_function(_context, _index))
    {
        return nullptr;
    }
    duk_get_prop_string(_context, _index, ExtensionKey);
    // Null when the function has no such property or it holds no pointer, as with a function
    // written in script.
    const auto* extension = static_cast<const BoundExtension*>(duk_get_pointer(_context, -1));
    duk_pop(_context);
    return extension;
}

std::size_t DuktapeValueReader::Length() const
{
    return static_cast<std::size_t>(duk_get_length(_context, _index));
}

void DuktapeValueReader::VisitElement(std::size_t index,
                                      const std::function<void(const ScriptValueReader&)>& visit) const
{
    ReserveValueStack(_context, 2);
    const StackTop top(_context);
    duk_get_prop_index(_context, _index, static_cast<duk_uarridx_t>(index));
    // The reader turns -1 into an absolute index, so the visitor may push values of its own. The
    // element leaves the stack after the visit, so the reader must not be kept.
    visit(DuktapeValueReader(_context, -1));
}

void DuktapeValueReader::VisitProperties(
    const std::function<void(const std::wstring& key, const ScriptValueReader& value)>& visit) const
{
    ReserveValueStack(_context, 4);
    const StackTop top(_context);
    duk_enum(_context, _index, DUK_ENUM_OWN_PROPERTIES_ONLY);
    // Each step pushes the key and then the value above the enumerator; at the end nothing is
    // pushed, and StackTop drops the enumerator.
    while (duk_next(_context, -1, 1))
    {
        duk_size_t length = 0;
        const char* key = duk_get_lstring(_context, -2, &length);
        visit(WideFromScript(key, length), DuktapeValueReader(_context, -1));
        // Brings the enumerator back to the top, where duk_next expects it, so a visitor must
        // leave the stack as it found it.
        duk_pop_2(_context);
    }
}

} // namespace QDXHost
