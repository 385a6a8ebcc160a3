// ScriptErrors.cpp - Native functions that never let a C++ exception or a C++ object meet a longjmp.
#include "ScriptErrors.h"

#include "ScriptErrorReport.h"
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

// The file and line of the innermost script function on the call stack.
void DefineCallerLocation(duk_context* context)
{
    for (duk_int_t level = -1; level >= -8; --level)
    {
        duk_inspect_callstack_entry(context, level);
        if (duk_is_undefined(context, -1))
        {
            duk_pop(context);
            return;
        }
        duk_get_prop_string(context, -1, "lineNumber");
        const auto line = static_cast<duk_int_t>(duk_get_int(context, -1));
        duk_pop(context);
        duk_get_prop_string(context, -1, "function");
        const bool isScript = duk_is_ecmascript_function(context, -1);
        if (isScript)
        {
            duk_get_prop_string(context, -1, "fileName");
            duk_push_string(context, "fileName");
            duk_insert(context, -2);
            // [error entry function "fileName" name]
            duk_def_prop(context, -5, OwnDataProperty);
            duk_push_string(context, "lineNumber");
            duk_push_int(context, line);
            duk_def_prop(context, -5, OwnDataProperty);
        }
        duk_pop_2(context);
        if (isScript)
        {
            return;
        }
    }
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
    DefineCallerLocation(context);
}

void PushCurrentException(duk_context* context)
{
    const ScriptErrorReport report = ScriptErrorReport::OfCurrentException();
    PushScriptError(context, ScriptFromWide(report.message), ScriptFromWide(report.details),
                    report.isTypeError);
}

} // namespace QDXHost
