// Host.cpp - One run of qdxhost: the binding session on a Duktape engine, and the scripts it runs.
#include "Host.h"

#include <fstream>
#include <iostream>
#include <iterator>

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

void Host::Start(const std::vector<ModuleTreeFactory>& moduleTrees)
{
    _session.Start(*_binding, moduleTrees);
}

bool Host::Run(const ScriptSource& source)
{
    std::string code;
    std::string name = source.isFile ? source.text : "-e";
    if (source.isFile)
    {
        std::ifstream file;
        std::istream* in = &std::cin;
        if (source.text != "-")
        {
            file.open(source.text, std::ios::binary);
            in = &file;
        }
        if (!*in)
        {
            _err << "qdxhost: cannot read " << source.text << "\n";
            return false;
        }
        code.assign(std::istreambuf_iterator<char>(*in), std::istreambuf_iterator<char>());
    }
    else
    {
        code = source.text;
    }
    ScriptFailure failure;
    if (_engine->Evaluate(code, name, failure))
    {
        return true;
    }
    _err << ScriptEngine::FormatFailure(failure);
    _err.flush();
    return false;
}

} // namespace QDXHost
