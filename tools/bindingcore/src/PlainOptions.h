// PlainOptions.h - A plain script object passed where a command takes an options object.
#pragma once

#include "BoundExtension.h"
#include "ScriptArguments.h"
#include "ScriptValueReader.h"

#include "WeakValue_QDX.h"

#include <memory>

namespace QDXHost
{

/// {scale: 2} works as createOptions() with scale set: every key must be an option of the command and
/// take its value, else an Error names the key, the command and the options it has.
class PlainOptions
{
public:
    /// The options object of a fresh command with the object's values set.
    static std::shared_ptr<WeakValue> From(const BoundExtension& extension, const ScriptValueReader& object);

    /// Before the run: throws a TypeError that names the first output the script's plain object cannot
    /// take (frozen, sealed, not extensible, or the key read-only), so that no output is lost unseen.
    static void CheckOutputs(const BoundExtension& extension, const WeakValue& options,
                             const ScriptArguments& arguments);

    /// Writes the output values of the options object into the script's plain object.
    static void CopyBack(const WeakValue& options, ScriptArguments& arguments);
};

} // namespace QDXHost
