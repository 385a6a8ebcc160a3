// DuktapeValueWriter.cpp - New script values on the Duktape stack, as the binding core makes them.
#include "DuktapeValueWriter.h"

#include "HotPath.h"
#include "ScriptErrors.h"
#include "ScriptText.h"
#include "ScriptValues.h"

namespace QDXHost
{

// Pushes each new script value on top of one context's Duktape stack. A list is built by calling
// Array, then, for each element, a method that pushes its value followed by SetElement, which
// takes that value and leaves the array on top again.
void DuktapeValueWriter::Undefined()
{
    duk_push_undefined(_context);
}

void DuktapeValueWriter::Null()
{
    duk_push_null(_context);
}

QDXHOST_HOT_PATH void DuktapeValueWriter::Boolean(bool value)
{
    duk_push_boolean(_context, value);
}

QDXHOST_HOT_PATH void DuktapeValueWriter::Integer(int value)
{
    duk_push_int(_context, value);
}

QDXHOST_HOT_PATH void DuktapeValueWriter::Number(double value)
{
    duk_push_number(_context, value);
}

void DuktapeValueWriter::Text(const std::wstring& value)
{
    const std::string script = ScriptFromWide(value);
    // Pushed with its length, so a NUL character inside the text does not end it.
    duk_push_lstring(_context, script.data(), script.size());
}

void DuktapeValueWriter::Array(std::size_t /*length*/)
{
    // Each level of a nested array holds the array, an element and its index.
    ReserveValueStack(_context, 4);
    duk_push_array(_context);
}

void DuktapeValueWriter::SetElement(std::size_t index)
{
    // The stack goes from [array value] to [array value index] to [array index value], the order
    // duk_def_prop needs; it pops the last two.
    duk_push_uint(_context, static_cast<duk_uint_t>(index));
    duk_insert(_context, -2);
    // Defines an own property instead of assigning, so a setter for that index on Array.prototype
    // does not run.
    duk_def_prop(_context, -3, DUK_DEFPROP_HAVE_VALUE | DUK_DEFPROP_SET_WEC);
}

void DuktapeValueWriter::Wrapped(const std::shared_ptr<WeakValue>& value,
                                 const std::vector<std::string>& propertyNames)
{
    ReserveValueStack(_context, 8);
    ScriptValues::PushWrapped(_context, value, propertyNames);
}

void DuktapeValueWriter::Options(const BoundExtension& extension, const std::shared_ptr<WeakValue>& value,
                                 const std::vector<std::string>& propertyNames)
{
    ReserveValueStack(_context, 8);
    ScriptValues::PushOptions(_context, extension, value, propertyNames);
}

} // namespace QDXHost
