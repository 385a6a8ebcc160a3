// SpiderMonkeyHost.cpp - One run of qdxsm: the binding session on a SpiderMonkey context, and its scripts.
#include "SpiderMonkeyHost.h"

#include "InterruptTimeLimit.h"

#include "HostProgram.h"
#include "ScriptFile.h"
#include "SourceEncoding.h"

namespace QDXSpiderMonkey
{

SpiderMonkeyHost::SpiderMonkeyHost(std::ostream& out, std::ostream& err)
    : _err(err), _session(out, err), _engine(std::make_unique<SpiderMonkeyEngine>()),
      _binding(std::make_unique<SpiderMonkeyBinding>(*_engine))
{
}

SpiderMonkeyHost::~SpiderMonkeyHost()
{
    // The binding's accessors go first; then the context, whose finalizers release the native values
    // while the module trees they might reach still exist.
    _binding.reset();
    _engine.reset();
}

void SpiderMonkeyHost::Start(const std::vector<QDXHost::ModuleTreeFactory>& moduleTrees,
                             QDXHost::HostModuleSelection hostModules)
{
    _session.Start(*_binding, moduleTrees, hostModules);
}

bool SpiderMonkeyHost::Run(const QDXHost::ScriptSource& source)
{
    std::string code = source.text;
    const std::string name = source.isFile ? source.text : "-e";
    if (source.isFile)
    {
        std::string reason;
        if (!QDXHost::ReadScriptFile(source.text, code, reason))
        {
            _err << QDXHost::ProgramName() << ": cannot read " << source.text << ": " << reason << "\n";
            return false;
        }
    }
    const std::string encoding = QDXHost::SourceEncoding::Problem(code, name);
    if (!encoding.empty())
    {
        _err << encoding;
        return false;
    }
    ScriptFailure failure;
    if (_engine->Evaluate(code, name, failure))
    {
        return true;
    }
    _err << (failure.terminated ? QDXHost::ProgramName() + ": " + InterruptTimeLimit::Message() + "\n"
                                : failure.Formatted());
    _err.flush();
    return false;
}

} // namespace QDXSpiderMonkey
