// ScriptErrors.h - Native functions that never let a C++ exception or a C++ object meet a longjmp.
#pragma once

#include "ExplainedError.h"
#include "ScriptTypeError.h"

#include <duktape.h>

#include <optional>
#include <stdexcept>
#include <string>

namespace QDXHost
{

/// Inside C++ frames: makes room for count more values on the value stack, where a push beyond it
/// would throw the engine's error; throws a C++ exception when the stack cannot grow.
inline void ReserveValueStack(duk_context* context, duk_idx_t count)
{
    if (duk_check_stack(context, count) == 0)
    {
        throw std::length_error("The script engine's value stack is full.");
    }
}

/// What a native function throws once its C++ objects are gone.
struct PendingError
{
    std::string message;
    std::string details;
    bool isTypeError = false;
    bool isRangeError = false;

    /// The error for the exception being handled; call only inside a catch block. Never throws.
    static PendingError OfCurrentException() noexcept;
};

/// Pushes an Error (a TypeError or RangeError as asked) with the exact message, an optional details
/// property, and the file and line of the script function that called the running native function.
/// Never throws: it runs under a safe call, and what a script's Duktape.errCreate makes of the error
/// (any value, or its own throw) is what is pushed.
void PushScriptError(duk_context* context, const PendingError& error);

/// Runs body, which returns the native function's result count. Every exception becomes a script error
/// that is thrown only after body, its objects and the exception are gone. Body must not call engine
/// functions that can throw, since their longjmp would skip its destructors: it calls them under
/// duk_safe_call.
template <class Body> duk_ret_t GuardedNative(duk_context* context, Body&& body)
{
    bool failed = false;
    duk_ret_t results = 0;
    {
        // Made only on failure: a call that succeeds builds and frees no strings.
        std::optional<PendingError> error;
        try
        {
            results = body();
        }
        catch (...)
        {
            error = PendingError::OfCurrentException();
            failed = true;
        }
        if (failed)
        {
            PushScriptError(context, *error);
        }
    }
    if (failed)
    {
        return duk_throw(context);
    }
    return results;
}

} // namespace QDXHost
