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

} // namespace QDXNode
