// ScriptBinding.h - The Duktape adapter of the binding core: namespace functions and host functions.
#pragma once

#include "ErrorLocations.h"
#include "ScriptEngine.h"
#include "ScriptEngineAdapter.h"

namespace QDXHost
{

/// The functions it defines point to records of the session's namespace model and to the
/// application, so the engine must go before those.
class ScriptBinding final : public ScriptEngineAdapter
{
public:
    /// One binding may be alive at a time.
    explicit ScriptBinding(ScriptEngine& engine);
    ~ScriptBinding() override;

    ScriptBinding(const ScriptBinding&) = delete;
    ScriptBinding& operator=(const ScriptBinding&) = delete;

    void DefineExtension(const BoundExtension& extension) override;
    void DefineHostFunctions(QDXHostKit::ConsoleApplicationServices& application) override;
    bool EvaluateStartupCode(const std::wstring& code, const std::string& name,
                             std::string& failure) override;
    bool MakeObjectsStrict(const std::vector<StrictObject>& objects, std::string& failure) override;
    void VisitGlobal(const std::string& name,
                     const std::function<void(const ScriptValueReader&)>& visit) override;

    ErrorLocations& Locations() { return _locations; }

private:
    ScriptEngine& _engine;
    ErrorLocations _locations;
};

} // namespace QDXHost
