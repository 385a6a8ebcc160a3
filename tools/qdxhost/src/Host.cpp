// Host.cpp - One run of the host: its services, module trees, engine and script namespace.
#include "Host.h"

#include "HostModules.h"
#include "ScriptText.h"

#include "ModuleTree.h"

#include "CommandBase_QDX.h"
#include "QDXAppColorDocStartupJSCode_QDX.h"
#include "QDXStrongModule_QDX.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <stdexcept>

using QDXHostKit::FullExtensionName;
using QDXHostKit::ScriptPath;

namespace QDXHost
{

Host::Host(std::ostream& out, std::ostream& err)
    : _err(err), _services(out, err), _engine(std::make_unique<ScriptEngine>())
{
    _binding = std::make_unique<ScriptBinding>(_engine->Context(), _services.Application());
}

Host::~Host()
{
    // The engine's finalizers run first, while the module trees they might reach still exist.
    _engine.reset();
    _binding.reset();
    _modules.clear();
    _roots.clear();
}

void Host::InitializeTree(const std::shared_ptr<QDXStrongModule>& root)
{
    if (!root)
    {
        throw std::runtime_error("A module tree factory returned no module.");
    }
    _roots.push_back(root);
    root->Initialize();
}

void Host::RegisterExtensions(const QDXStrongModule& module)
{
    _modules.push_back(&module);
    const std::vector<ExtensionInfo>& infos = _services.Application().GetExtensionInfos();
    for (auto extension = module.ExtensionsBegin(); extension != module.ExtensionsEnd(); ++extension)
    {
        const std::size_t first = infos.size();
        module.RegisterCommandInfoWithApp(extension);
        BoundExtension bound{module.GetName(), extension->first, FullExtensionName(module, extension->first),
                             false};
        const std::shared_ptr<CommandBase> probe =
            QDXStrongModule::CreateStrongCommandFromExtensionName(bound.fullName);
        bound.returnsValue = probe && probe->GetReflectionInfo().ReturnValueSpecified();
        for (std::size_t i = first; i < infos.size(); ++i)
        {
            _binding->Bind(infos[i], bound);
        }
    }
}

void Host::EvaluateStartupCode(const std::wstring& code, const std::string& name)
{
    ScriptFailure failure;
    if (!_engine->Evaluate(ScriptFromWide(code), name, failure))
    {
        throw std::runtime_error("The start-up code " + name +
                                 " failed: " + ScriptEngine::FormatFailure(failure));
    }
}

void Host::Start(const std::vector<ModuleTreeFactory>& moduleTrees)
{
    InitializeTree(CreateApplicationModule());
    InitializeTree(CreateViewModule());
    for (const ModuleTreeFactory factory : moduleTrees)
    {
        InitializeTree(factory());
    }
    HostServices::RegisterCollectionGetters();
    for (const auto& root : _roots)
    {
        QDXHostKit::VisitModules(*root, [this](QDXStrongModule& module) { RegisterExtensions(module); });
    }
    _binding->DefineHostFunctions();
    for (const QDXStrongModule* module : _modules)
    {
        const std::string prefix = ScriptPath(*module);
        // Extensions of a module without a namespace live on the global object.
        EvaluateStartupCode(module->GetJSCodeToExecute(prefix.empty() ? "this" : prefix),
                            "enumerations of " + module->GetName());
    }
    EvaluateStartupCode(QDXAppColorDocStartupJSCodeString(), "colour script");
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

std::string Host::ListText() const
{
    std::wstring text;
    for (const ExtensionInfo& info : _services.Application().GetExtensionInfos())
    {
        text += info.Signature() + L"\n";
    }
    return Utf8FromWide(text);
}

} // namespace QDXHost
