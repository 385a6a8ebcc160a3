// ScriptBinding.h - The script namespace built from what extension registration delivers.
#pragma once

#include "ConsoleApplicationServices.h"

#include <duktape.h>

#include <memory>
#include <string>
#include <vector>

namespace QDXHost
{

/// One extension as the script calls it: the module and extension names that dispatch needs, and the
/// dotted name under which registration announced it.
struct BoundExtension
{
    std::string moduleName;
    std::string extensionName;
    std::wstring fullName;
    bool returnsValue = false;
    bool isOptionsConstructor = false; ///< the binding's own mark: the createOptions companion
};

/// Owns the records behind the native functions it defines, so it must outlive the engine's use of
/// them: destroy the engine first, or keep both for the same run.
class ScriptBinding
{
public:
    ScriptBinding(duk_context* context, QDXHostKit::ConsoleApplicationServices& application);

    ScriptBinding(const ScriptBinding&) = delete;
    ScriptBinding& operator=(const ScriptBinding&) = delete;

    /// Defines the function of one announced signature under its name path (namespace names, then the
    /// extension name), creating the namespace objects on the way; a path that ends in "createOptions"
    /// announces the options constructor of the extension before it. Later signatures of an extension
    /// already defined change nothing.
    void Bind(const QDXHostKit::ExtensionInfo& info, const BoundExtension& extension);

    /// App.print(text), App.help(name) and App.dump(value), on the object App (created when missing).
    void DefineHostFunctions();

    const std::vector<std::unique_ptr<BoundExtension>>& Extensions() const { return _extensions; }

private:
    duk_context* _context;
    QDXHostKit::ConsoleApplicationServices& _application;
    std::vector<std::unique_ptr<BoundExtension>> _extensions;
};

} // namespace QDXHost
