// OptionsObject.h - Setting an option of a command's options object by the name a script gives.
#pragma once

#include "BoundExtension.h"
#include "ScriptValueReader.h"

#include "WeakValue_QDX.h"

#include <memory>
#include <string>

class CommandBase;
class ReflectionInfo;

namespace QDXHost
{

/// What createOptions() objects and plain objects passed as options share, so that a script's mistake
/// reads the same in either form: a key the command does not have, or a value its option cannot take,
/// throws an Error that names the key, the command and the options it has.
class OptionsObject
{
public:
    /// The command an options object holds; throws std::logic_error when it holds none.
    static std::shared_ptr<CommandBase> CommandOf(const WeakValue& options);

    /// Sets the optional property key of the command of info to the script value. Reads the properties
    /// through the constant record, whose changing form would detach the command from its shared schema
    /// and make every later call dearer.
    static void Set(const BoundExtension& extension, ReflectionInfo& info, const std::wstring& key,
                    const ScriptValueReader& value);
    /// The same for an options object; throws ScriptTypeError when options is null.
    static void Set(const BoundExtension& extension, const std::shared_ptr<WeakValue>& options,
                    const std::wstring& key, const ScriptValueReader& value);
};

} // namespace QDXHost
