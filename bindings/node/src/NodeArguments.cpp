// NodeArguments.cpp - The arguments of one call of a namespace function, as the binding core reads them.
#include "NodeArguments.h"

#include "NodeApi.h"
#include "NodeValueWriter.h"

#include "ValueRules.h"

namespace QDXNode
{

QDXHost::ScalarArgument NodeArguments::Scalar(std::size_t index) const
{
    using Kind = QDXHost::ScalarArgument::Kind;
    // Each read refuses, without side effect, a value of another type, so a number takes one call.
    const napi_value value = _call.Argument(index);
    double number = 0;
    if (napi_get_value_double(_env, value, &number) == napi_ok)
    {
        return {Kind::Number, number};
    }
    bool flag = false;
    if (napi_get_value_bool(_env, value, &flag) == napi_ok)
    {
        return {Kind::Boolean, flag ? 1.0 : 0.0};
    }
    return {Kind::Neither, 0};
}

const QDXHost::ScriptValueReader& NodeArguments::Argument(std::size_t index) const
{
    _reader.emplace(_env, _call.Argument(index));
    return *_reader;
}

void NodeArguments::WriteBack(const std::wstring& key, const std::shared_ptr<WeakValue>& value)
{
    if (_call.Count() == 0)
    {
        return;
    }
    NodeValueWriter writer(_env);
    QDXHost::ValueRules::Write(value, false, writer);
    Check(napi_set_property(_env, _call.Argument(_call.Count() - 1), MakeString(_env, key), writer.Top()));
}

bool NodeArguments::AcceptsWriteBack(const std::wstring& key) const
{
    if (_call.Count() == 0)
    {
        return false;
    }
    // [[Set]] without setting: the first own property of the key along the prototype chain decides,
    // or else whether the object is extensible.
    const napi_value target = _call.Argument(_call.Count() - 1);
    const napi_value object = GetProperty(_env, Global(_env), "Object");
    const napi_value describe = GetProperty(_env, object, "getOwnPropertyDescriptor");
    const napi_value prototypeOf = GetProperty(_env, object, "getPrototypeOf");
    napi_value arguments[] = {target, MakeString(_env, key)};
    while (IsObject(_env, arguments[0]))
    {
        napi_value descriptor = nullptr;
        Check(napi_call_function(_env, object, describe, 2, arguments, &descriptor));
        if (IsObject(_env, descriptor))
        {
            bool isData = false;
            Check(napi_has_named_property(_env, descriptor, "writable", &isData));
            if (!isData)
            {
                return TypeOf(_env, GetProperty(_env, descriptor, "set")) != napi_undefined;
            }
            bool writable = false;
            bool own = false;
            Check(napi_get_value_bool(_env, GetProperty(_env, descriptor, "writable"), &writable));
            Check(napi_strict_equals(_env, arguments[0], target, &own));
            if (!writable || own)
            {
                return writable;
            }
            break;
        }
        Check(napi_call_function(_env, object, prototypeOf, 1, arguments, &arguments[0]));
    }
    napi_value extensible = nullptr;
    Check(
        napi_call_function(_env, object, GetProperty(_env, object, "isExtensible"), 1, &target, &extensible));
    bool result = false;
    Check(napi_get_value_bool(_env, extensible, &result));
    return result;
}

} // namespace QDXNode
