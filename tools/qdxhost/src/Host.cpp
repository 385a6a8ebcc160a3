// Host.cpp - One run of qdxhost: the binding session on a Duktape engine, and the scripts it runs.
#include "Host.h"

#include "SourceEncoding.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <iterator>
#include <memory>

namespace QDXHost
{
namespace
{

// The whole file, or "-" for standard input; false with the system's reason when it cannot be read.
bool ReadScript(const std::string& fileName, std::string& code, std::string& reason)
{
    if (fileName == "-")
    {
        code.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
        reason = "standard input failed";
        return !std::cin.bad();
    }
    errno = 0;
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(fileName.c_str(), "rb"),
                                                               &std::fclose);
    if (file)
    {
        char buffer[8192];
        std::size_t count = 0;
        code.clear();
        while ((count = std::fread(buffer, 1, sizeof buffer, file.get())) > 0)
        {
            code.append(buffer, count);
        }
        if (!std::ferror(file.get()))
        {
            return true;
        }
    }
    reason = std::strerror(errno != 0 ? errno : EIO);
    return false;
}

} // namespace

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
    std::string code = source.text;
    const std::string name = source.isFile ? source.text : "-e";
    if (source.isFile)
    {
        std::string reason;
        if (!ReadScript(source.text, code, reason))
        {
            _err << "qdxhost: cannot read " << source.text << ": " << reason << "\n";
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
