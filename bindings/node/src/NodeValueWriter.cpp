// NodeValueWriter.cpp - The Node values the binding core makes.
#include "NodeValueWriter.h"

#include "AddonInstance.h"
#include "HeldValues.h"
#include "NodeApi.h"

#include <cstdint>

namespace QDXNode
{

NodeValueWriter::NodeValueWriter(napi_env env) : _env(env) {}

napi_value NodeValueWriter::Top() const
{
    if (!_stack.empty())
    {
        return _stack.back();
    }
    napi_value undefined = nullptr;
    Check(napi_get_undefined(_env, &undefined));
    return undefined;
}

void NodeValueWriter::Undefined()
{
    _stack.push_back(nullptr);
    Check(napi_get_undefined(_env, &_stack.back()));
}

void NodeValueWriter::Null()
{
    _stack.push_back(nullptr);
    Check(napi_get_null(_env, &_stack.back()));
}

void NodeValueWriter::Boolean(bool value)
{
    _stack.push_back(nullptr);
    Check(napi_get_boolean(_env, value, &_stack.back()));
}

void NodeValueWriter::Integer(int value)
{
    _stack.push_back(nullptr);
    Check(napi_create_int32(_env, value, &_stack.back()));
}

void NodeValueWriter::Number(double value)
{
    _stack.push_back(nullptr);
    Check(napi_create_double(_env, value, &_stack.back()));
}

void NodeValueWriter::Text(const std::wstring& value)
{
    _stack.push_back(MakeString(_env, value));
}

void NodeValueWriter::Array(std::size_t length)
{
    _stack.push_back(nullptr);
    Check(napi_create_array_with_length(_env, length, &_stack.back()));
}

void NodeValueWriter::SetElement(std::size_t index)
{
    const napi_value element = _stack.back();
    _stack.pop_back();
    Check(napi_set_element(_env, _stack.back(), static_cast<std::uint32_t>(index), element));
}

void NodeValueWriter::Wrapped(const std::shared_ptr<WeakValue>& value,
                              const std::vector<std::string>& propertyNames)
{
    _stack.push_back(HeldValues::Make(_env, AddonInstance::Of(_env).ValueClass(), value, propertyNames));
}

} // namespace QDXNode
