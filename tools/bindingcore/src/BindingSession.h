// BindingSession.h - One run of a script host: its services, module trees and script namespace.
#pragma once

#include "HostModules.h"
#include "HostServices.h"
#include "ModuleTrees.h"
#include "NamespaceModel.h"
#include "ScriptEngineAdapter.h"

#include <cstddef>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

class QDXStrongModule;

namespace QDXHost
{

/// Start() does what a host does, in this order: it initialises the host's own module trees and
/// those of ModuleTrees, registers the collection getters, registers every extension with the
/// application, has the engine define the script namespace from what registration delivered, and
/// evaluates the enumeration code of every module, the code that makes the enumeration objects strict
/// (StrictEnumerations) and the colour script. The session is the library's active host
/// (QDXActiveHost): one may be alive at a time, and it is started and used on the thread that made it;
/// destroy the engine, which may hold values of the modules, before the session.
class BindingSession
{
public:
    BindingSession(std::ostream& out, std::ostream& err);
    ~BindingSession();

    BindingSession(const BindingSession&) = delete;
    BindingSession& operator=(const BindingSession&) = delete;

    /// Throws std::runtime_error when a module tree or the start-up code fails, std::logic_error on
    /// another thread than the session's.
    void Start(ScriptEngineAdapter& engine,
               const std::vector<ModuleTreeFactory>& moduleTrees = ModuleTrees::All(),
               HostModuleSelection hostModules = HostModuleSelection());

    /// Every announced signature, one line each: "A.B.box(int a, [options])", in UTF-8.
    std::string ListText() const;

    HostServices& Services() { return _services; }
    const HostServices& Services() const { return _services; }
    const NamespaceModel& Namespace() const { return _namespace; }
    /// Every initialised module, parents before their children.
    const std::vector<const QDXStrongModule*>& Modules() const { return _modules; }
    /// The full name of the first extension of the module trees passed to Start, or of the host's own
    /// when they have none: "Sample.add".
    std::wstring FirstTreeExtension() const;

private:
    void InitializeTree(const std::shared_ptr<QDXStrongModule>& root);
    void RegisterExtensions(ScriptEngineAdapter& engine, const QDXStrongModule& module);
    static void EvaluateStartupCode(ScriptEngineAdapter& engine, const std::wstring& code,
                                    const std::string& name);

    HostServices _services;
    std::vector<std::shared_ptr<QDXStrongModule>> _roots;
    std::vector<const QDXStrongModule*> _modules;
    /// Of the modules, those of the host's own trees come first.
    std::size_t _hostModuleCount = 0;
    NamespaceModel _namespace;
};

} // namespace QDXHost
