// ModuleTree.h - A module and its descendants, and the names scripts know them by.
#pragma once

#include <functional>
#include <string>

class QDXStrongModule;

namespace QDXHostKit
{

/// The module and its descendants, parents before children.
void VisitModules(QDXStrongModule& root, const std::function<void(QDXStrongModule&)>& visit);

/// The module's namespace path joined with ".", the prefix of its extensions in scripts; empty for a
/// module whose extensions live on the global object.
std::string ScriptPath(const QDXStrongModule& module);

/// The script path, ".", then the extension name (the name alone without a script path), widened byte
/// by byte as the library widens names.
std::wstring FullExtensionName(const QDXStrongModule& module, const std::string& extensionName);

} // namespace QDXHostKit
