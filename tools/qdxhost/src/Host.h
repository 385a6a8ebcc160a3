// Host.h - One run of qdxhost: the binding session on a Duktape engine, and the scripts it runs.
#pragma once

#include "BindingSession.h"
#include "CommandLine.h"
#include "ScriptBinding.h"
#include "ScriptEngine.h"

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace QDXHost
{

/// Start() runs the session's start-up (BindingSession) on the host's engine. One Host may be alive at
/// a time.
class Host
{
public:
    Host(std::ostream& out, std::ostream& err);
    ~Host();

    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    /// Throws std::runtime_error when a module tree or the start-up code fails.
    void Start(const std::vector<ModuleTreeFactory>& moduleTrees = ModuleTrees::All(),
               HostModuleSelection hostModules = HostModuleSelection());

    /// Runs one script; on an uncaught error writes it with its file and line to the error stream
    /// and returns false. A file named "-" is read from standard input.
    bool Run(const ScriptSource& source);

    /// Every announced signature, one line each: "A.B.box(int a, [options])".
    std::string ListText() const { return _session.ListText(); }

    HostServices& Services() { return _session.Services(); }
    const HostServices& Services() const { return _session.Services(); }
    ScriptEngine& Engine() { return *_engine; }
    ScriptBinding& Binding() { return *_binding; }
    const NamespaceModel& Namespace() const { return _session.Namespace(); }
    /// Every initialised module, parents before their children.
    const std::vector<const QDXStrongModule*>& Modules() const { return _session.Modules(); }
    /// "Sample.add": the first extension of the module trees, else of the host's own.
    std::wstring FirstTreeExtension() const { return _session.FirstTreeExtension(); }

private:
    std::ostream& _err;
    BindingSession _session;
    std::unique_ptr<ScriptEngine> _engine;
    std::unique_ptr<ScriptBinding> _binding;
};

} // namespace QDXHost
