// NodeEngineAdapter.h - The Node side of a host's start-up: the namespace on the global object.
#pragma once

#include "ScriptEngineAdapter.h"

#include <node_api.h>

#include <string>
#include <vector>

namespace QDXNode
{

/// Defines the namespace on the global object, as qdxhost does, so that start-up code and scripts
/// written for either engine find it under the same names.
class NodeEngineAdapter final : public QDXHost::ScriptEngineAdapter
{
public:
    explicit NodeEngineAdapter(napi_env env) : _env(env) {}

    void DefineExtension(const QDXHost::BoundExtension& extension) override;
    void DefineHostFunctions(QDXHostKit::ConsoleApplicationServices& application) override;
    bool EvaluateStartupCode(const std::wstring& code, const std::string& name,
                             std::string& failure) override;
    void VisitGlobal(const std::string& name,
                     const std::function<void(const QDXHost::ScriptValueReader&)>& visit) override;

    /// An object with the global properties the namespace defined at its top level.
    napi_value TopLevel() const;

private:
    napi_env _env;
    std::vector<std::wstring> _topLevelNames;
};

} // namespace QDXNode
