// HostStartup.cpp - The host's start-up steps over a module tree, each reported on the console.
#include "HostStartup.h"

#include "CommandBase_QDX.h"
#include "QDXStrongModule_QDX.h"
#include "ReflectionInfoFormatter_QDX.h"
#include "Utf8Text.h"

#include <memory>

using QDXHostKit::Utf8FromWide;

void QDXDemo::VisitModules(QDXStrongModule& root, const std::function<void(QDXStrongModule&)>& visit)
{
    visit(root);
    for (auto child = root.SubModulePtrsBegin(); child != root.SubModulePtrsEnd(); ++child)
    {
        VisitModules(**child, visit);
    }
}

std::string QDXDemo::ScriptPath(const QDXStrongModule& module)
{
    std::vector<std::string> path;
    module.GetNamespacePath(path);
    std::string joined;
    for (const std::string& name : path)
    {
        joined += (joined.empty() ? "" : ".") + name;
    }
    return joined;
}

std::vector<std::wstring> QDXDemo::FullExtensionNames(const QDXStrongModule& module)
{
    const std::string path = ScriptPath(module);
    std::vector<std::wstring> names;
    for (auto extension = module.ExtensionsBegin(); extension != module.ExtensionsEnd(); ++extension)
    {
        const std::string full = path.empty() ? extension->first : path + "." + extension->first;
        names.emplace_back(full.begin(), full.end()); // the names are ASCII
    }
    return names;
}

void QDXDemo::RegisterExtensionsWithApp(const QDXStrongModule& module)
{
    for (auto extension = module.ExtensionsBegin(); extension != module.ExtensionsEnd(); ++extension)
    {
        module.RegisterCommandInfoWithApp(extension);
    }
}

void QDXDemo::PrintScriptCode(std::ostream& out, const QDXStrongModule& module)
{
    out << "-- GetJSCodeToExecute(\"" << ScriptPath(module) << "\") of " << module.GetName() << '\n';
    out << Utf8FromWide(module.GetJSCodeToExecute(ScriptPath(module)));
}

void QDXDemo::PrintDocumentation(std::ostream& out, const std::wstring& fullExtensionName, bool wiki)
{
    out << "-- " << Utf8FromWide(fullExtensionName) << '\n';
    if (!wiki)
    {
        out << Utf8FromWide(QDXStrongModule::FindExtensionHelpString(fullExtensionName));
        return;
    }
    const std::shared_ptr<CommandBase> command =
        QDXStrongModule::CreateStrongCommandFromExtensionName(fullExtensionName);
    out << Utf8FromWide(
        ReflectionInfoFormatter::GetDocwikiString(command->GetReflectionInfo(), fullExtensionName));
}
