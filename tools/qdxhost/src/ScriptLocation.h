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

    /// Empty fileName when no script function is on the stack.
    static ScriptLocation Innermost(duk_context* context, duk_int_t level);

    /// Sets fileName and lineNumber of the error at index as own data properties, so that a setter on
    /// Error.prototype is never called.
    void DefineOn(duk_context* context, duk_idx_t index) const;
};

} // namespace QDXHost
