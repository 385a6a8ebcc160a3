// HostStartup.h - The host's start-up steps over a module tree, each reported on the console.
#pragma once

#include <ostream>
#include <string>
#include <vector>

class QDXStrongModule;

namespace QDXDemo
{

/// The full names (script path, ".", extension name) of the module's extensions, in key order.
std::vector<std::wstring> FullExtensionNames(const QDXStrongModule& module);

/// RegisterCommandInfoWithApp for every extension of the module.
void RegisterExtensionsWithApp(const QDXStrongModule& module);

/// The module's enumeration objects, as the host evaluates them.
void PrintScriptCode(std::ostream& out, const QDXStrongModule& module);

/// The help text of the extension, or its wiki page.
void PrintDocumentation(std::ostream& out, const std::wstring& fullExtensionName, bool wiki);

} // namespace QDXDemo
