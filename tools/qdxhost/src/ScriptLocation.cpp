// ScriptLocation.cpp - The file and line a Duktape call stack is at, and where errors are told them.
#include "ScriptLocation.h"

namespace QDXHost
{

// Walks a Duktape call stack outwards to find the script file and line being run, and writes such
// a place onto an error object. Innermost passes over native functions and script functions
// without a file name, goes no further out than level -16, and leaves fileName empty when it finds
// none. DefineOn does not test for that, so its caller must.
ScriptLocation ScriptLocation::Innermost(duk_context* context, duk_int_t level)
{
    ScriptLocation location;
    const duk_idx_t top = duk_get_top(context);
    for (; level >= -16 && location.fileName.empty(); --level)
    {
        duk_inspect_callstack_entry(context, level);
        if (duk_is_undefined(context, -1))
        {
            break;
        }
        duk_get_prop_string(context, -1, "function");
        if (duk_is_ecmascript_function(context, -1))
        {
            duk_get_prop_string(context, -1, "fileName");
            duk_size_t length = 0;
            // A fileName that is no string gives null and length 0, so the search goes on one
            // level further out.
            const char* name = duk_get_lstring(context, -1, &length);
            location.fileName.assign(name != nullptr ? name : "", length);
            duk_get_prop_string(context, -3, "lineNumber");
            location.line = static_cast<int>(duk_get_int(context, -1));
        }
        duk_set_top(context, top);
    }
    duk_set_top(context, top);
    return location;
}

void ScriptLocation::DefineOn(duk_context* context, duk_idx_t index) const
{
    constexpr duk_uint_t ownData =
        DUK_DEFPROP_HAVE_VALUE | DUK_DEFPROP_SET_WRITABLE | DUK_DEFPROP_SET_CONFIGURABLE;
    // The pushes below would shift a relative index such as -1, so it is made absolute first.
    const duk_idx_t error = duk_normalize_index(context, index);
    duk_push_string(context, "fileName");
    duk_push_lstring(context, fileName.data(), fileName.size());
    duk_def_prop(context, error, ownData);
    duk_push_string(context, "lineNumber");
    duk_push_int(context, line);
    duk_def_prop(context, error, ownData);
}

} // namespace QDXHost
