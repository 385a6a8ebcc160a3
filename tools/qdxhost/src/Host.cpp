// Host.cpp - One run of qdxhost: the binding session on a Duktape engine, and the scripts it runs.
#include "Host.h"

#include "HostProgram.h"
#include "ScriptFile.h"
#include "SourceEncoding.h"

#include <memory>

namespace QDXHost
{

Host::Host(std::ostream& out, std::ostream& err)
    : _err(err), _session(out, err), _engine(std::make_unique<ScriptEngine>()),
      _binding(std::make_unique<ScriptBinding>(*_engine))
{
}

Host::~Host()
{
    // The engine's finalizers run first, while the module trees they might reach still exist.
    _engine.reset();
    _binding.reset();
}

void Host::Start(const std::vector<ModuleTreeFactory>& moduleTrees, HostModuleSelection hostModules)
{
    _session.Start(*_binding, moduleTrees, hostModules);
}

bool Host::Run(const ScriptSource& source)
{
    std::string code = source.text;
    const std::string name = source.isFile ? source.text : "-e";
    if (source.isFile)
    {
        std::string reason;
        if (!ReadScriptFile(source.text, code, reason))
        {
            _err << ProgramName() << ": cannot read " << source.text << ": " << reason << "\n";
            return false;
        }
    }
    const std::string encoding = SourceEncoding::Problem(code, name);
    if (!encoding.empty())
    {
        _err << encoding;
        return false;
    }
    ScriptFailure failure;
    _binding->Locations().RememberSource(name, code);
    _binding->Locations().ForgetThrowLocation();
    if (_engine->Evaluate(code, name, failure))
    {
        return true;
    }
    _binding->Locations().AddThrowLocation(failure);
    _err << ScriptEngine::FormatFailure(failure);
    _err.flush();
    return false;
}

} // namespace QDXHost
