// ScriptConsole.h - What the host's script binding would do for a few script lines, with a transcript.
#pragma once

#include "WeakValue_QDX.h"

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace QDXDemo
{

/// Runs script calls the way a script binding hands them to the library and writes a transcript:
/// the script line after "> ", then the result as its strong type's dump, or the failure with the
/// kind of exception and its whole message.
class ScriptConsole
{
public:
    using Arguments = std::vector<std::shared_ptr<WeakValue>>;

    explicit ScriptConsole(std::ostream& out) : _out(out) {}

    /// QDXStrongModule::RunCommand; the result, or an empty pointer when the call failed.
    std::shared_ptr<WeakValue> Call(const std::string& script, const std::string& moduleName,
                                    const std::string& extensionName, Arguments arguments);
    /// The extension's createOptions(): a CommandOptionsConstructor around a fresh command.
    std::shared_ptr<WeakValue> CreateOptions(const std::string& script,
                                             const std::wstring& fullExtensionName);
    /// options.name = value, through the options object's strong type.
    void SetOption(const std::string& script, const std::shared_ptr<WeakValue>& options,
                   const std::string& name, const std::shared_ptr<WeakValue>& value);
    /// Reading options.name, through the options object's strong type.
    void ReadOption(const std::string& script, const std::shared_ptr<WeakValue>& options,
                    const std::string& name);
    void Comment(const std::string& text);

private:
    void PrintValue(std::shared_ptr<WeakValue> value);
    void PrintFailure();

    std::ostream& _out;
};

} // namespace QDXDemo
