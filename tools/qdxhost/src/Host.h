// Host.h - One run of the host: its services, module trees, engine and script namespace.
#pragma once

#include "CommandLine.h"
#include "HostServices.h"
#include "ModuleTrees.h"
#include "ScriptBinding.h"
#include "ScriptEngine.h"

#include <memory>
#include <ostream>
#include <string>
#include <vector>

class QDXStrongModule;

namespace QDXHost
{

/// Start() does what a host does, in this order: it initialises the host's own module trees and
/// those of ModuleTrees, registers the collection getters, registers every extension with the
/// application, builds the script namespace from what registration delivered, and evaluates the
/// enumeration code of every module and the colour script. One Host may be alive at a time.
class Host
{
public:
    Host(std::ostream& out, std::ostream& err);
    ~Host();

    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    /// Throws std::runtime_error when a module tree or the start-up code fails.
    void Start(const std::vector<ModuleTreeFactory>& moduleTrees = ModuleTrees::All());

    /// Runs one script; on an uncaught error writes it with its file and line to the error stream
    /// and returns false. A file named "-" is read from standard input.
    bool Run(const ScriptSource& source);

    /// Every announced signature, one line each: "A.B.box(int a, [options])".
    std::string ListText() const;

    HostServices& Services() { return _services; }
    const HostServices& Services() const { return _services; }
    ScriptEngine& Engine() { return *_engine; }
    const ScriptBinding& Binding() const { return *_binding; }
    /// Every initialised module, parents before their children.
    const std::vector<const QDXStrongModule*>& Modules() const { return _modules; }

private:
    void InitializeTree(const std::shared_ptr<QDXStrongModule>& root);
    void RegisterExtensions(const QDXStrongModule& module);
    void EvaluateStartupCode(const std::wstring& code, const std::string& name);

    std::ostream& _err;
    HostServices _services;
    std::vector<std::shared_ptr<QDXStrongModule>> _roots;
    std::vector<const QDXStrongModule*> _modules;
    std::unique_ptr<ScriptBinding> _binding;
    // Declared last so that it goes first: its finalizers release values that commands made.
    std::unique_ptr<ScriptEngine> _engine;
};

} // namespace QDXHost
