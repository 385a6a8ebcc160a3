// ScriptErrors.cpp - Native functions that never let a C++ exception or a C++ object meet a longjmp.
#include "ScriptErrors.h"

#include "ScriptErrorReport.h"
#include "ScriptLocation.h"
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

} // namespace

void PushScriptError(duk_context* context, const std::string& message, const std::string& details,
                     bool isTypeError)
{
    duk_push_error_object(context, isTypeError ? DUK_ERR_TYPE_ERROR : DUK_ERR_ERROR, "%s", "");
    // The message is set as it is: the formatting of the call above would cut it at a zero byte.
    DefineString(context, "message", message);
    if (!details.empty())
    {
        DefineString(context, "details", details);
    }
    const ScriptLocation location = ScriptLocation::Innermost(context, -1);
    if (!location.fileName.empty())
    {
        location.DefineOn(context, -1);
    }
}

void PushCurrentException(duk_context* context)
{
    const ScriptErrorReport report = ScriptErrorReport::OfCurrentException();
    PushScriptError(context, ScriptFromWide(report.message), ScriptFromWide(report.details),
                    report.isTypeError);
}

} // namespace QDXHost
