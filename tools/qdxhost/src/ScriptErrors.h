// ScriptErrors.h - Native functions that never let a C++ exception or a C++ object meet a longjmp.
#pragma once

#include <duktape.h>

#include <exception>
#include <stdexcept>
#include <string>

class VRMError;

namespace QDXHost
{

/// A failure that reaches the script as a TypeError rather than as an Error.
class ScriptTypeError : public std::invalid_argument
{
public:
    using std::invalid_argument::invalid_argument;
};

/// A standard exception that carries the text the binding attaches to the script error as details.
class ExplainedError : public std::runtime_error
{
public:
    ExplainedError(const std::exception& original, std::string details, bool isTypeError = false);
    const std::string& Details() const { return _details; }
    bool IsTypeError() const { return _isTypeError; }

private:
    std::string _details;
    bool _isTypeError;
};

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
