// StrictProxies.cpp - Duktape proxies that make enumeration objects refuse names they do not have.
#include "StrictProxies.h"

#include "DuktapeValueReader.h"
#include "ScriptErrors.h"
#include "ScriptText.h"

namespace QDXHost
{
namespace
{

const char* const PrefixKey = DUK_HIDDEN_SYMBOL("qdxUnknownPrefix");
const char* const SuffixKey = DUK_HIDDEN_SYMBOL("qdxUnknownSuffix");
const char* const ChangeKey = DUK_HIDDEN_SYMBOL("qdxChangeMessage");

// The get trap: [target key receiver].
duk_ret_t StrictGet(duk_context* context)
{
    duk_dup(context, 1);
    duk_get_prop(context, 0);
    if (!duk_is_undefined(context, -1) || !duk_is_string(context, 1) || duk_is_symbol(context, 1))
    {
        return 1;
    }
    // Rarely reached: a name that reads as undefined, perhaps because it is there with that value.
    duk_dup(context, 1);
    const bool has = duk_has_prop(context, 0) != 0;
    if (StrictEnumerations::ReadsThrough(DuktapeValueReader(context, 1).Text(), has))
    {
        return 1;
    }
    duk_push_current_function(context);
    duk_get_prop_string(context, -1, PrefixKey);
    duk_get_prop_string(context, -2, SuffixKey);
    return GuardedNative(context,
                         [&]() -> duk_ret_t
                         {
                             throw ExplainedError(DuktapeValueReader(context, -2).Text() +
                                                      DuktapeValueReader(context, 1).Text() +
                                                      DuktapeValueReader(context, -1).Text(),
                                                  std::wstring());
                         });
}

// The set and deleteProperty traps of an enumeration; makes no C++ object.
duk_ret_t RefuseChange(duk_context* context)
{
    duk_push_current_function(context);
    duk_get_prop_string(context, -1, ChangeKey);
    return duk_type_error(context, "%s", duk_get_string(context, -1));
}

void PutTrap(duk_context* context, duk_c_function trap, duk_idx_t arguments, const char* name,
             const std::string& message)
{
    duk_push_c_function(context, trap, arguments);
    duk_push_lstring(context, message.data(), message.size());
    duk_put_prop_string(context, -2, ChangeKey);
    duk_put_prop_string(context, -2, name);
}

// A strict object in script strings: its path and the two parts of the unknown-name message.
struct ScriptObjectPath
{
    std::vector<std::string> path;
    std::string prefix;
    std::string suffix;
    std::string changeMessage;
};

// Runs under duk_safe_call and creates no C++ object, so an error cannot skip a destructor.
duk_ret_t MakeStrict(duk_context* context, void* userData)
{
    const auto& objects = *static_cast<const std::vector<ScriptObjectPath>*>(userData);
    for (const ScriptObjectPath& object : objects)
    {
        duk_push_global_object(context);
        for (std::size_t i = 0; i + 1 < object.path.size() && duk_is_object(context, -1); ++i)
        {
            duk_get_prop_lstring(context, -1, object.path[i].data(), object.path[i].size());
            duk_remove(context, -2);
        }
        const std::string& name = object.path.back();
        if (duk_is_object(context, -1) && duk_get_prop_lstring(context, -1, name.data(), name.size()) &&
            duk_is_object(context, -1))
        {
            // [parent target]
            duk_push_object(context);
            duk_push_c_function(context, &StrictGet, 3);
            duk_push_lstring(context, object.prefix.data(), object.prefix.size());
            duk_put_prop_string(context, -2, PrefixKey);
            duk_push_lstring(context, object.suffix.data(), object.suffix.size());
            duk_put_prop_string(context, -2, SuffixKey);
            duk_put_prop_string(context, -2, "get");
            if (!object.changeMessage.empty())
            {
                duk_freeze(context, -2);
                PutTrap(context, &RefuseChange, 4, "set", object.changeMessage);
                PutTrap(context, &RefuseChange, 2, "deleteProperty", object.changeMessage);
            }
            duk_push_proxy(context, 0);
            // The property may be read-only, so the proxy is forced in.
            duk_push_lstring(context, name.data(), name.size());
            duk_insert(context, -2);
            duk_def_prop(context, -3, DUK_DEFPROP_HAVE_VALUE | DUK_DEFPROP_FORCE);
        }
        duk_set_top(context, 0);
    }
    return 0;
}

} // namespace

bool DefineStrictProxies(duk_context* context, const std::vector<StrictObject>& objects)
{
    std::vector<ScriptObjectPath> strict;
    for (const StrictObject& object : objects)
    {
        if (object.isModule)
        {
            continue;
        }
        ScriptObjectPath entry{{},
                               ScriptFromWide(object.unknownPrefix),
                               ScriptFromWide(object.unknownSuffix),
                               ScriptFromWide(object.changeMessage)};
        for (const std::wstring& name : object.path)
        {
            entry.path.push_back(ScriptFromWide(name));
        }
        strict.push_back(std::move(entry));
    }
    if (duk_safe_call(context, &MakeStrict, &strict, 0, 1) != DUK_EXEC_SUCCESS)
    {
        return false;
    }
    duk_pop(context);
    return true;
}

} // namespace QDXHost
