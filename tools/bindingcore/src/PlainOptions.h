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

    /// Writes the output values of the options object into the script's plain object.
    static void CopyBack(const WeakValue& options, ScriptArguments& arguments);
};

} // namespace QDXHost
