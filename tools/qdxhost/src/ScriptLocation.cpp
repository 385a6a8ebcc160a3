// ScriptLocation.cpp - The file and line a Duktape call stack is at, and where errors are told them.
#include "ScriptLocation.h"

namespace QDXHost
{
namespace
{

// Finds the innermost script function that has a file name and moves its file and line between the
// engine and C++. PushInnermost and DefineFromTop work on bare stack values and may throw.
// Innermost and DefineOn run them under duk_safe_call, and Search and Target carry the arguments
// through its single user pointer.
struct Search
{
    duk_int_t level;
    ScriptLocation* location;
};

duk_ret_t ReadInnermost(duk_context* context, void* userData)
{
    const auto& search = *static_cast<const Search*>(userData);
    if (ScriptLocation::PushInnermost(context, search.level))
    {
        duk_size_t length = 0;
        const char* name = duk_get_lstring(context, -2, &length);
        search.location->fileName.assign(name != nullptr ? name : "", length);
        search.location->line = static_cast<int>(duk_get_int(context, -1));
    }
    return 0;
}

struct Target
{
    const ScriptLocation* location;
    duk_idx_t index;
};

duk_ret_t DefineLocation(duk_context* context, void* userData)
{
    const auto& target = *static_cast<const Target*>(userData);
    duk_push_lstring(context, target.location->fileName.data(), target.location->fileName.size());
    duk_push_int(context, target.location->line);
    ScriptLocation::DefineFromTop(context, target.index);
    return 0;
}

} // namespace

bool ScriptLocation::PushInnermost(duk_context* context, duk_int_t level)
{
    const duk_idx_t top = duk_get_top(context);
    // Levels run downwards from the innermost entry: a search from -1 looks at no more than 16
    // entries.
    for (; level >= -16; --level)
    {
        duk_inspect_callstack_entry(context, level);
        // An undefined entry means that the level lies beyond the outermost call.
        if (duk_is_undefined(context, -1))
        {
            break;
        }
        duk_get_prop_string(context, -1, "function");
        if (duk_is_ecmascript_function(context, -1))
        {
            duk_get_prop_string(context, -1, "fileName");
            if (duk_is_string(context, -1) && duk_get_length(context, -1) != 0)
            {
                // From top upwards the stack holds entry, function, fileName, lineNumber. The two
                // replaces move the line into the function's slot and the name into the entry's,
                // leaving name and line.
                duk_get_prop_string(context, -3, "lineNumber");
                duk_replace(context, top + 1);
                duk_replace(context, top);
                duk_set_top(context, top + 2);
                return true;
            }
        }
        duk_set_top(context, top);
    }
    duk_set_top(context, top);
    return false;
}

ScriptLocation ScriptLocation::Innermost(duk_context* context, duk_int_t level)
{
    ScriptLocation location;
    // Room for the safe call's result is checked first, so a full stack gives an empty location
    // instead of an engine error.
    if (duk_check_stack(context, 2) == 0)
    {
        return location;
    }
    Search search{level, &location};
    // The safe call adds no entry to the call stack, so the levels stay those of the caller.
    duk_safe_call(context, &ReadInnermost, &search, 0, 1);
    duk_pop(context);
    return location;
}

void ScriptLocation::DefineFromTop(duk_context* context, duk_idx_t index)
{
    constexpr duk_uint_t ownData =
        DUK_DEFPROP_HAVE_VALUE | DUK_DEFPROP_SET_WRITABLE | DUK_DEFPROP_SET_CONFIGURABLE;
    // Made absolute before the pushes: with [error, name, line], index -3 is the error, but after
    // one push it would be the name.
    const duk_idx_t object = duk_normalize_index(context, index);
    duk_push_string(context, "fileName");
    duk_swap(context, -1, -3); // [... "fileName" line fileName]
    duk_swap(context, -1, -2); // [... "fileName" fileName line]
    duk_push_string(context, "lineNumber");
    duk_swap(context, -1, -2); // [... "fileName" fileName "lineNumber" line]
    duk_def_prop(context, object, ownData);
    duk_def_prop(context, object, ownData);
}

bool ScriptLocation::DefineOn(duk_context* context, duk_idx_t index) const
{
    if (duk_check_stack(context, 2) == 0)
    {
        return false;
    }
    // The callback shares this stack frame but pushes two values before using the index, so a
    // negative one would point elsewhere.
    Target target{this, duk_normalize_index(context, index)};
    const bool defined = duk_safe_call(context, &DefineLocation, &target, 0, 1) == DUK_EXEC_SUCCESS;
    duk_pop(context);
    return defined;
}

} // namespace QDXHost
