// NodeArguments.cpp - The arguments of one call of a namespace function, as the binding core reads them.
#include "NodeArguments.h"

#include "NodeApi.h"
#include "NodeValueWriter.h"

#include "ValueRules.h"

namespace QDXNode
{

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
