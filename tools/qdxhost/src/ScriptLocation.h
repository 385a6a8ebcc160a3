// ScriptLocation.h - The file and line a Duktape call stack is at, and where errors are told them.
#pragma once

#include <duktape.h>

#include <string>

namespace QDXHost
{

/// The innermost script function on the call stack, searched from level outwards (-1 is the running
/// native function): its file and the line it is at.
struct ScriptLocation
{
    std::string fileName;
    int line = 0;

    /// Empty fileName when no script function is on the stack. Reads under a safe call, so a getter
    /// that throws while the stack is read cannot reach the caller.
    static ScriptLocation Innermost(duk_context* context, duk_int_t level);

    /// Pushes the file name and the line and returns true, or pushes nothing and returns false. It
    /// makes no C++ object, so where the engine may throw (a hook, a safe call) it skips no destructor.
    static bool PushInnermost(duk_context* context, duk_int_t level);
    /// Pops a file name and a line pushed by PushInnermost into fileName and lineNumber of the object
    /// at index, as own data properties, so that a setter on Error.prototype is never called. Throws
    /// when the object refuses them; makes no C++ object.
    static void DefineFromTop(duk_context* context, duk_idx_t index);

    /// DefineFromTop of this location under a safe call; false when the object refused it.
    bool DefineOn(duk_context* context, duk_idx_t index) const;
};

} // namespace QDXHost
