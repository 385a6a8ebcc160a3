// BindingSession.cpp - One run of a script host: its services, module trees and script namespace.
#include "BindingSession.h"

#include "HostModules.h"
#include "StrictEnumerations.h"

#include "ModuleTree.h"
#include "Utf8Text.h"

#include "CommandBase_QDX.h"
#include "QDXActiveHost_QDX.h"
#include "QDXAppColorDocStartupJSCode_QDX.h"
#include "QDXStrongModule_QDX.h"

#include <algorithm>
#include <stdexcept>
#include <string>

using QDXHostKit::ExtensionInfo;
using QDXHostKit::FullExtensionName;
using QDXHostKit::ScriptPath;

namespace QDXHost
{

namespace
{

// The fewest arguments a signature of the command requires: trailing undefined arguments beyond them
// are absent ones.
std::size_t FewestArguments(const ReflectionInfo& info)
{
    const PropertyManager& properties = info.GetProperties();
    // Without any signature this stays 0, so no argument is asked for.
    std::size_t fewest = 0;
    for (auto signature = info.BeginArgLists(); signature != info.EndArgLists(); ++signature)
    {
        std::size_t required = 0;
        for (auto argument = signature->Begin(); argument != signature->End(); ++argument)
        {
            const auto property = properties.Find(*argument);
            // An argument counts when it is a registered property and not optional. A name that is
            // not found adds nothing.
            required += property != properties.End() && !property->second.IsOptional() ? 1u : 0u;
        }
        // The first signature sets the value and the later ones can just lower it. With signatures
        // that require 2 and then 1 arguments, the result goes from 2 to min(2, 1) = 1.
        fewest = signature == info.BeginArgLists() ? required : std::min(fewest, required);
    }
    return fewest;
}

} // namespace

BindingSession::BindingSession(std::ostream& out, std::ostream& err) : _services(out, err) {}

BindingSession::~BindingSession()
{
    // The extensions point into the modules.
    _namespace.Clear();
    // These are plain pointers into the trees that the roots own, so they are dropped before the
    // roots.
    _modules.clear();
    _roots.clear();
}

void BindingSession::InitializeTree(const std::shared_ptr<QDXStrongModule>& root)
{
    if (!root)
    {
        throw std::runtime_error("A module tree factory returned no module.");
    }
    // Stored before it is initialized, so the session keeps the tree alive even when the
    // initialization throws.
    _roots.push_back(root);
    try
    {
        root->Initialize();
    }
    catch (const std::exception& error)
    {
        // The tree tells where it is, the library which command and registration failed, when a command's
        // did, and its own text why.
        std::string text = error.what();
        // Takes off newlines at the end only; a space before them remains in the message.
        while (!text.empty() && text.back() == '\n')
        {
            text.pop_back();
        }
        // Empty when the error did not come from registering a command, in which case the
        // library's text stands alone after the colon.
        const std::string failed = QDXStrongModule::FailedRegistration(error);
        throw std::runtime_error("The module tree " + root->GetName() +
                                 " failed to start: " + (failed.empty() ? text : failed + ": " + text));
    }
}

void BindingSession::RegisterExtensions(ScriptEngineAdapter& engine, const QDXStrongModule& module)
{
    _modules.push_back(&module);
    // A reference to the application's own list, which grows during the loop. Its size before and
    // after a registration tells which entries belong to that extension.
    const std::vector<ExtensionInfo>& infos = _services.Application().GetExtensionInfos();
    for (auto extension = module.ExtensionsBegin(); extension != module.ExtensionsEnd(); ++extension)
    {
        // One extension may add several entries, for example a command and its createOptions
        // function. They share the description built below.
        const std::size_t first = infos.size();
        module.RegisterCommandInfoWithApp(extension);
        BoundExtension bound;
        bound.module = &module;
        bound.entry = extension;
        bound.fullName = FullExtensionName(module, extension->first);
        // A command is created just to read its reflection data. If there is none, the extension's
        // own name is used and the other facts stay at false and 0.
        const std::shared_ptr<CommandBase> probe =
            QDXStrongModule::CreateStrongCommandFromExtensionName(bound.fullName);
        bound.commandName = probe ? probe->GetReflectionInfo().GetName() : extension->first;
        bound.returnsValue = probe && probe->GetReflectionInfo().ReturnValueSpecified();
        bound.takesOptions = probe && probe->GetReflectionInfo().ContainsOptionalProperties();
        bound.fewestArguments = probe ? FewestArguments(probe->GetReflectionInfo()) : 0;
        for (std::size_t i = first; i < infos.size(); ++i)
        {
            // Add may return null, and then nothing is defined in the engine for that entry.
            if (const BoundExtension* added = _namespace.Add(infos[i], bound))
            {
                engine.DefineExtension(*added);
            }
        }
    }
}

void BindingSession::EvaluateStartupCode(ScriptEngineAdapter& engine, const std::wstring& code,
                                         const std::string& name)
{
    std::string failure;
    if (!engine.EvaluateStartupCode(code, name, failure))
    {
        throw std::runtime_error("The start-up code " + name + " failed: " + failure);
    }
}

// The order matters: trees are initialized first, then their extensions are bound, then the
// enumeration code runs on the finished namespace, and the strict objects come after it. A failure
// in any of these steps leaves as an exception.
void BindingSession::Start(ScriptEngineAdapter& engine, const std::vector<ModuleTreeFactory>& moduleTrees,
                           HostModuleSelection hostModules)
{
    QDXActiveHost::RequireHostThread("BindingSession::Start");
    InitializeTree(CreateApplicationModule(hostModules.applicationDefaults));
    if (hostModules.view)
    {
        InitializeTree(CreateViewModule());
    }
    // Taken before the caller's trees are added, so it is 1 without the view and 2 with it.
    const std::size_t hostRoots = _roots.size();
    for (const ModuleTreeFactory factory : moduleTrees)
    {
        InitializeTree(factory());
    }
    HostServices::RegisterCollectionGetters();
    // Starts only when the trees are initialized, so that the walk also meets the sub-modules that
    // an initializer added.
    for (std::size_t root = 0; root < _roots.size(); ++root)
    {
        QDXHostKit::VisitModules(*_roots[root],
                                 [&](QDXStrongModule& module) { RegisterExtensions(engine, module); });
        // True once, after the last of the host's own roots. With two of them that is at index 1,
        // and the modules bound so far are the host's; those of the caller's trees follow.
        if (root + 1 == hostRoots)
        {
            _hostModuleCount = _modules.size();
        }
    }
    engine.DefineHostFunctions(_services.Application());
    for (const QDXStrongModule* module : _modules)
    {
        const std::string prefix = ScriptPath(*module);
        // Extensions of a module without a namespace live on the global object.
        EvaluateStartupCode(engine, module->GetJSCodeToExecute(prefix.empty() ? "this" : prefix),
                            "enumerations of " + module->GetName());
    }
    std::string failure;
    // Runs after the enumeration code, so that the objects which that code adds to the namespace
    // are already in place.
    if (!engine.MakeObjectsStrict(
            StrictEnumerations::Objects(_services.Application().GetObjectInfos(), _namespace), failure))
    {
        throw std::runtime_error("Making the namespace objects strict failed: " + failure);
    }
    if (hostModules.applicationDefaults)
    {
        EvaluateStartupCode(engine, QDXAppColorDocStartupJSCodeString(), "colour script");
    }
}

// Names an extension that is representative of the caller's modules. If these have none, the
// host's modules serve, and if no module has an extension the result is empty.
std::wstring BindingSession::FirstTreeExtension() const
{
    // Searches the half-open range from begin to end and skips modules without extensions, so an
    // empty range gives an empty name.
    const auto firstIn = [this](std::size_t begin, std::size_t end) -> std::wstring
    {
        for (std::size_t index = begin; index < end; ++index)
        {
            const QDXStrongModule& module = *_modules[index];
            if (module.ExtensionsBegin() != module.ExtensionsEnd())
            {
                return FullExtensionName(module, module.ExtensionsBegin()->first);
            }
        }
        return L"";
    };
    // The count recorded by Start is the boundary: modules from that index on come from the
    // caller's trees.
    const std::wstring ofTrees = firstIn(_hostModuleCount, _modules.size());
    return ofTrees.empty() ? firstIn(0, _hostModuleCount) : ofTrees;
}

// Writes one signature per line in the order of registration. The text is empty until Start has
// registered the extensions.
std::string BindingSession::ListText() const
{
    std::wstring text;
    for (const ExtensionInfo& info : _services.Application().GetExtensionInfos())
    {
        text += info.Signature() + L"\n";
    }
    return QDXHostKit::Utf8FromWide(text);
}

} // namespace QDXHost
