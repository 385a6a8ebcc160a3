// ScriptBinding.h - The Duktape adapter of the binding core: namespace functions and host functions.
#pragma once

#include "ScriptEngine.h"
#include "ScriptEngineAdapter.h"

#include <map>
#include <string>
#include <utility>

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

    /// A thrown value that is no object has no location of its own: the binding keeps the location of
    /// the last such throw since ForgetThrowLocation, and AddThrowLocation gives it to a failure
    /// without one.
    void ForgetThrowLocation();
    void AddThrowLocation(ScriptFailure& failure);

    /// Keeps the source of a file the host runs, so that an error can be told from the line it is on.
    void RememberSource(const std::string& fileName, const std::string& source);
    /// For the engine's error of calling an absent property, on that line of that file, whose object
    /// is a module: the message that names the module and the command; otherwise empty.
    std::string UnknownCommandMessage(const std::string& message, const std::string& fileName,
                                      int line) const;

private:
    ScriptEngine& _engine;
    std::map<std::string, std::pair<std::wstring, std::wstring>> _modules; ///< path: message prefix, suffix
    std::map<std::string, std::string> _sources;
};

} // namespace QDXHost
