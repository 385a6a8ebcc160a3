// ModuleTree.cpp - A module and its descendants, and the names scripts know them by.
#include "ModuleTree.h"

#include "ByteWidening_QDX.h"
#include "QDXStrongModule_QDX.h"

#include <vector>

// Walks a module tree depth first and builds the dotted names that scripts use. FullExtensionName
// relies on ScriptPath for everything before the extension name.
void QDXHostKit::VisitModules(QDXStrongModule& root, const std::function<void(QDXStrongModule&)>& visit)
{
    // Runs before the child iterators are fetched, so children that the visitor adds to this
    // module are walked too.
    visit(root);
    for (auto child = root.SubModulePtrsBegin(); child != root.SubModulePtrsEnd(); ++child)
    {
        VisitModules(**child, visit);
    }
}

std::string QDXHostKit::ScriptPath(const QDXStrongModule& module)
{
    std::vector<std::string> path;
    module.GetNamespacePath(path);
    std::string joined;
    for (const std::string& name : path)
    {
        // The dot goes in only once something precedes it: "Kit" and "Deep" give "Kit.Deep".
        joined += (joined.empty() ? "" : ".") + name;
    }
    return joined;
}

std::wstring QDXHostKit::FullExtensionName(const QDXStrongModule& module, const std::string& extensionName)
{
    const std::string path = ScriptPath(module);
    return QDXCommandsNamespace::WidenBytes(path.empty() ? extensionName : path + "." + extensionName);
}
