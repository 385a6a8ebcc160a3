// NodeEngineAdapter.h - The Node side of a host's start-up: the namespace on the global object.
#pragma once

#include "ScriptEngineAdapter.h"

#include <node_api.h>

#include <memory>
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
    bool MakeObjectsStrict(const std::vector<QDXHost::StrictObject>& objects, std::string& failure) override;
    void VisitGlobal(const std::string& name,
                     const std::function<void(const QDXHost::ScriptValueReader&)>& visit) override;

    /// An object with the global properties the namespace defined at its top level.
    napi_value TopLevel() const;

private:
    /// The pending script exception as text, cleared.
    std::string TakeFailure();

    napi_env _env;
    std::vector<std::wstring> _topLevelNames;
    std::vector<std::unique_ptr<QDXHost::StrictObject>> _strictObjects;
};

} // namespace QDXNode
