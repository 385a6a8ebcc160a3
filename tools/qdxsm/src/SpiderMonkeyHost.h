// SpiderMonkeyHost.h - One run of qdxsm: the binding session on a SpiderMonkey context, and its scripts.
#pragma once

#include "SpiderMonkeyBinding.h"
#include "SpiderMonkeyEngine.h"

#include "BindingSession.h"
#include "CommandLine.h"

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace QDXSpiderMonkey
{

/// Start() runs the session's start-up (BindingSession) on the host's engine. One host may be alive at
/// a time, on the thread that made it.
class SpiderMonkeyHost
{
public:
    SpiderMonkeyHost(std::ostream& out, std::ostream& err);
    ~SpiderMonkeyHost();

    SpiderMonkeyHost(const SpiderMonkeyHost&) = delete;
    SpiderMonkeyHost& operator=(const SpiderMonkeyHost&) = delete;

    /// Throws std::runtime_error when a module tree or the start-up code fails.
    void Start(const std::vector<QDXHost::ModuleTreeFactory>& moduleTrees = QDXHost::ModuleTrees::All(),
               QDXHost::HostModuleSelection hostModules = QDXHost::HostModuleSelection());

    /// Runs one script and the jobs it queued; on an uncaught error writes it with its file and line to
    /// the error stream and returns false. A file named "-" is read from standard input.
    bool Run(const QDXHost::ScriptSource& source);

    std::string ListText() const { return _session.ListText(); }
    QDXHost::HostServices& Services() { return _session.Services(); }
    SpiderMonkeyEngine& Engine() { return *_engine; }
    SpiderMonkeyBinding& Binding() { return *_binding; }
    const QDXHost::NamespaceModel& Namespace() const { return _session.Namespace(); }
    const std::vector<const QDXStrongModule*>& Modules() const { return _session.Modules(); }
    /// "Sample.add": the first extension of the module trees, else of the host's own.
    std::wstring FirstTreeExtension() const { return _session.FirstTreeExtension(); }

private:
    std::ostream& _err;
    QDXHost::BindingSession _session;
    std::unique_ptr<SpiderMonkeyEngine> _engine;
    std::unique_ptr<SpiderMonkeyBinding> _binding;
};

} // namespace QDXSpiderMonkey
