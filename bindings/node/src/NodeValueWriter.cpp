// NodeValueWriter.cpp - The Node values the binding core makes.
#include "NodeValueWriter.h"

#include "AddonInstance.h"
#include "HeldValues.h"
#include "NodeApi.h"

#include <cstdint>

namespace QDXNode
{

// Builds Node values on a small stack whose first four entries are inline and whose others lie in
// _overflow, with _size counting both. Writing a value pushes it, SetElement moves the top value
// into the array below it, and Top reads the result. The array [7, 8] is written as Array(2),
// Integer(7), SetElement(0), Integer(8), SetElement(1).
NodeValueWriter::NodeValueWriter(napi_env env) : _env(env) {}

void NodeValueWriter::Push(napi_value value)
{
    if (_size < InlineCount)
    {
        _inlineValues[_size] = value;
    }
    else
    {
        _overflow.push_back(value);
    }
    ++_size;
}

napi_value NodeValueWriter::Pop()
{
    const napi_value value = Back();
    // Tested before _size shrinks: with 5 entries the top one is in _overflow, with 4 it is the
    // last inline one.
    if (_size > InlineCount)
    {
        _overflow.pop_back();
    }
    --_size;
    return value;
}

// Needs at least one entry, unlike Top. The reference holds only until the next Push, which may
// reallocate _overflow.
napi_value& NodeValueWriter::Back()
{
    return _size > InlineCount ? _overflow.back() : _inlineValues[_size - 1];
}

napi_value NodeValueWriter::Top() const
{
    if (_size > InlineCount)
    {
        return _overflow.back();
    }
    if (_size > 0)
    {
        return _inlineValues[_size - 1];
    }
    napi_value undefined = nullptr;
    Check(napi_get_undefined(_env, &undefined));
    return undefined;
}

void NodeValueWriter::Undefined()
{
    // The placeholder makes room so that the engine can write straight into the new entry.
    Push(nullptr);
    Check(napi_get_undefined(_env, &Back()));
}

void NodeValueWriter::Null()
{
    Push(nullptr);
    Check(napi_get_null(_env, &Back()));
}

void NodeValueWriter::Boolean(bool value)
{
    Push(nullptr);
    Check(napi_get_boolean(_env, value, &Back()));
}

void NodeValueWriter::Integer(int value)
{
    Push(nullptr);
    Check(napi_create_int32(_env, value, &Back()));
}

void NodeValueWriter::Number(double value)
{
    Push(nullptr);
    Check(napi_create_double(_env, value, &Back()));
}

void NodeValueWriter::Text(const std::wstring& value)
{
    Push(MakeString(_env, value));
}

void NodeValueWriter::Array(std::size_t length)
{
    Push(nullptr);
    Check(napi_create_array_with_length(_env, length, &Back()));
}

void NodeValueWriter::SetElement(std::size_t index)
{
    // Once the element is off, Back() is the array it belongs to; a finished inner array is an
    // element like any other.
    const napi_value element = Pop();
    Check(napi_set_element(_env, Back(), static_cast<std::uint32_t>(index), element));
}

void NodeValueWriter::Wrapped(const std::shared_ptr<WeakValue>& value,
                              const std::vector<std::string>& propertyNames)
{
    Push(HeldValues::Make(_env, AddonInstance::Of(_env).ValueClass(), value, propertyNames));
}

void NodeValueWriter::Options(const QDXHost::BoundExtension& extension,
                              const std::shared_ptr<WeakValue>& value,
                              const std::vector<std::string>& propertyNames)
{
    Push(
        HeldValues::MakeOptions(_env, AddonInstance::Of(_env).ValueClass(), extension, value, propertyNames));
}

} // namespace QDXNode
