// ScriptErrors.h - Native functions that never let a C++ exception or a C++ object meet a longjmp.
#pragma once

#include "ExplainedError.h"
#include "ScriptTypeError.h"

#include <duktape.h>

#include <string>

namespace QDXHost
{

/// Pushes an Error (or TypeError) with the exact message, an optional details property, and the file
/// and line of the script function that called the running native function.
void PushScriptError(duk_context* context, const std::string& message, const std::string& details,
                     bool isTypeError);

/// Pushes the script error for the exception being handled; call only inside a catch block.
void PushCurrentException(duk_context* context);

/// Runs body, which returns the native function's result count. Every exception becomes a script error
/// that is thrown only after body and its objects are gone. Body must not call engine functions that
/// can throw, since their longjmp would skip its destructors.
template <class Body> duk_ret_t GuardedNative(duk_context* context, Body&& body)
{
    bool failed = false;
    duk_ret_t results = 0;
    try
    {
        results = body();
    }
    catch (...)
    {
        PushCurrentException(context);
        failed = true;
    }
    if (failed)
    {
        return duk_throw(context);
    }
    return results;
}

} // namespace QDXHost
