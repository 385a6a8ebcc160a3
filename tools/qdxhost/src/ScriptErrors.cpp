// ScriptErrors.cpp - Native functions that never let a C++ exception or a C++ object meet a longjmp.
#include "ScriptErrors.h"

#include "ScriptErrorReport.h"
#include "ScriptLocation.h"
#include "ScriptRangeError.h"
#include "ScriptText.h"

namespace QDXHost
{
namespace
{

constexpr duk_uint_t OwnDataProperty =
    DUK_DEFPROP_HAVE_VALUE | DUK_DEFPROP_SET_WRITABLE | DUK_DEFPROP_SET_CONFIGURABLE;

// An own data property, so that a setter on Error.prototype is never called.
void DefineString(duk_context* context, const char* name, const std::string& value)
{
    duk_push_string(context, name);
    duk_push_lstring(context, value.data(), value.size());
    duk_def_prop(context, -3, OwnDataProperty);
}

duk_errcode_t CodeOf(const PendingError& error)
{
    return error.isTypeError ? DUK_ERR_TYPE_ERROR : error.isRangeError ? DUK_ERR_RANGE_ERROR : DUK_ERR_ERROR;
}

// Under a safe call, and makes no C++ object: a throw of the engine skips no destructor.
duk_ret_t MakeError(duk_context* context, void* userData)
{
    const auto& error = *static_cast<const PendingError*>(userData);
    duk_push_error_object(context, CodeOf(error), "%s", "");
    if (!duk_is_object(context, -1))
    {
        return 1; // what a script's Duktape.errCreate returned instead
    }
    // The message is set as it is: the formatting of the call above would cut it at a zero byte.
    DefineString(context, "message", error.message);
    if (!error.details.empty())
    {
        DefineString(context, "details", error.details);
    }
    if (ScriptLocation::PushInnermost(context, -1))
    {
        ScriptLocation::DefineFromTop(context, -3);
    }
    return 1;
}

} // namespace

PendingError PendingError::OfCurrentException() noexcept
{
    try
    {
        const ScriptErrorReport report = ScriptErrorReport::OfCurrentException();
        return {ScriptFromWide(report.message), ScriptFromWide(report.details), report.isTypeError,
                report.isRangeError};
    }
    catch (...)
    {
        return {};
    }
}

void PushScriptError(duk_context* context, const PendingError& error)
{
    duk_safe_call(context, &MakeError, const_cast<PendingError*>(&error), 0, 1);
}

} // namespace QDXHost
