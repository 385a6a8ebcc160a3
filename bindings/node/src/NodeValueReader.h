// NodeValueReader.h - One Node value as the binding core reads it.
#pragma once

#include "ScriptValueReader.h"

#include <node_api.h>

namespace QDXNode
{

/// Reading may run script code (getters, proxy traps); what it throws stays pending in the engine and
/// ends the call. Arrays nested deeper than 32 levels are refused, so that a cycle cannot exhaust the
/// stack.
class NodeValueReader final : public QDXHost::ScriptValueReader
{
public:
    NodeValueReader(napi_env env, napi_value value, int depth = 0);

    QDXHost::ScriptKind Kind() const override;
    bool Boolean() const override;
    double Number() const override;
    std::wstring Text() const override;
    std::shared_ptr<WeakValue> Held() const override;
    const QDXHost::BoundExtension* Extension() const override;
    std::size_t Length() const override;
    void VisitElement(std::size_t index,
                      const std::function<void(const QDXHost::ScriptValueReader&)>& visit) const override;
    void VisitProperties(
        const std::function<void(const std::wstring& key, const QDXHost::ScriptValueReader& value)>& visit)
        const override;

private:
    napi_env _env;
    napi_value _value;
    int _depth;
};

} // namespace QDXNode
