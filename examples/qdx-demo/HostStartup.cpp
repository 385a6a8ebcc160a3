// HostStartup.cpp - The host's start-up steps over a module tree, each reported on the console.
#include "HostStartup.h"

#include "ExtensionByName.h"
#include "ModuleTree.h"
#include "Utf8Text.h"

#include "QDXStrongModule_QDX.h"

using QDXHostKit::FullExtensionName;
using QDXHostKit::ScriptPath;
using QDXHostKit::Utf8FromWide;
using QDXHostKit::WikiPage;

// Walks the extension map of a single module to name, announce or print what it offers. None of
// these functions descends into submodules; the caller visits the tree and calls them for each
// module. The names built by FullExtensionNames are the keys PrintDocumentation later looks texts
// up by, so both must use the same full form.
std::vector<std::wstring> QDXDemo::FullExtensionNames(const QDXStrongModule& module)
{
    std::vector<std::wstring> names;
    for (auto extension = module.ExtensionsBegin(); extension != module.ExtensionsEnd(); ++extension)
    {
        names.push_back(FullExtensionName(module, extension->first));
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
    // The same script path is passed to the library as was printed in the heading, which keeps the
    // heading true to the call.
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
    out << Utf8FromWide(WikiPage(fullExtensionName));
}
