// StrictProxies.cpp - Namespace objects behind proxies whose native get trap refuses unknown names.
#include "StrictProxies.h"

#include "NativeCallbacks.h"
#include "NodeApi.h"

#include "ExplainedError.h"

using QDXHost::StrictEnumerations;
using QDXHost::StrictObject;

namespace QDXNode
{
namespace
{

// The trap reads present names and symbols in script, where the engine optimises it; only an absent
// name reaches the native function, which reads it through or throws.
const wchar_t* const HandlerFactorySource =
    L"(function (absent) {\n"
    L"    return function (record, changed) {\n"
    L"        var handler = {\n"
    L"            get: function (target, key) {\n"
    L"                if (typeof key !== 'string' || key in target) return target[key];\n"
    L"                return absent(target, key, record);\n"
    L"            }\n"
    L"        };\n"
    L"        if (changed) handler.set = handler.deleteProperty = function () { throw new "
    L"TypeError(changed); };\n"
    L"        return handler;\n"
    L"    };\n"
    L"})\n";

// absent(target, key, record): the name is not on the object.
napi_value ReadAbsent(napi_env env, napi_callback_info info)
{
    // Reached from the get trap only when the key is a string that the target lacks, on itself and
    // on its prototype chain.
    return Guarded(env,
                   [&]
                   {
                       const CallbackInfo call(env, info);
                       const napi_value target = call.Argument(0);
                       const napi_value key = call.Argument(1);
                       // Symbols are answered in script, so the key can be read as a string here.
                       const std::wstring name = ReadString(env, key);
                       // Names that ReadsThrough accepts skip the throw and get the ordinary
                       // property read below, which gives undefined for a name that is nowhere on
                       // the target.
                       if (!StrictEnumerations::ReadsThrough(name, false))
                       {
                           void* record = nullptr;
                           // The external holds a bare pointer to the StrictObject that Install
                           // put into kept; it is valid only as long as that vector's entry lives.
                           Check(napi_get_value_external(env, call.Argument(2), &record));
                           const auto& object = *static_cast<const StrictObject*>(record);
                           throw QDXHost::ExplainedError(object.unknownPrefix + name + object.unknownSuffix,
                                                         std::wstring());
                       }
                       napi_value value = nullptr;
                       Check(napi_get_property(env, target, key, &value));
                       return value;
                   });
}

// Works in two steps: running the source gives the outer function, and calling that with the
// native function gives the factory. Install then calls the factory once per object, so all
// handlers share one native function while each closes over its own record and message.
napi_value HandlerFactory(napi_env env)
{
    // The sourceURL comment makes the engine report this script under InternalScriptName in stack
    // traces.
    const std::wstring source =
        HandlerFactorySource + std::wstring(L"//# sourceURL=") + InternalScriptName + L"\n";
    napi_value outer = nullptr;
    Check(napi_run_script(env, MakeString(env, source), &outer));
    napi_value absent = MakeFunction(env, "absent", &ReadAbsent);
    napi_value factory = nullptr;
    Check(napi_call_function(env, Global(env), outer, 1, &absent, &factory));
    return factory;
}

// Reads the property's own descriptor, so it has to be asked before the proxy is defined over the
// old property.
bool IsWritable(napi_env env, napi_value global, napi_value parent, napi_value name)
{
    const napi_value object = GetProperty(env, global, "Object");
    const napi_value describe = GetProperty(env, object, "getOwnPropertyDescriptor");
    napi_value arguments[] = {parent, name};
    napi_value descriptor = nullptr;
    Check(napi_call_function(env, object, describe, 2, arguments, &descriptor));
    // The descriptor is undefined when the parent has no own property of that name, for instance
    // when the value is inherited; the new property is then made writable.
    if (!IsObject(env, descriptor))
    {
        return true;
    }
    bool writable = false;
    Check(napi_get_value_bool(env, GetProperty(env, descriptor, "writable"), &writable));
    return writable;
}

} // namespace

// Objects are handled in the given order. A path may lead through a proxy installed earlier: its
// reads pass that proxy's get trap, and the final definition goes on to the proxy's target, since
// the handler has no defineProperty trap.
void StrictProxies::Install(napi_env env, const std::vector<StrictObject>& objects,
                            std::vector<std::unique_ptr<StrictObject>>& kept)
{
    const napi_value global = Global(env);
    const napi_value proxyClass = GetProperty(env, global, "Proxy");
    const napi_value makeHandler = HandlerFactory(env);
    for (const StrictObject& object : objects)
    {
        napi_value parent = global;
        // Stops one short of the end: for the path A, B, C it reads A and then B, leaving C as the
        // name to replace. Writing i + 1 < size also keeps an empty path from wrapping around.
        for (std::size_t i = 0; i + 1 < object.path.size() && IsObject(env, parent); ++i)
        {
            Check(napi_get_property(env, parent, MakeString(env, object.path[i]), &parent));
        }
        if (object.path.empty() || !IsObject(env, parent))
        {
            continue;
        }
        const napi_value name = MakeString(env, object.path.back());
        napi_value target = nullptr;
        Check(napi_get_property(env, parent, name, &target));
        // Proxy accepts only an object as its target, so a missing or primitive value is left as
        // it is.
        if (!IsObject(env, target))
        {
            continue;
        }
        // Each record is allocated separately, so its address stays the same when the vector
        // grows.
        kept.push_back(std::make_unique<StrictObject>(object));
        napi_value record = nullptr;
        // No finalizer is given: the record belongs to kept, not to the engine.
        Check(napi_create_external(env, kept.back().get(), nullptr, nullptr, &record));
        // An enumeration is frozen, and its proxy refuses to assign or delete a name.
        napi_value handlerArguments[] = {record, MakeString(env, object.changeMessage)};
        // An empty message is falsy in the script as well, so the freeze here and the throwing
        // traps there go together. The freeze alone would let an assignment in non-strict code
        // fail silently.
        if (!object.changeMessage.empty())
        {
            Check(napi_object_freeze(env, target));
        }
        napi_value handler = nullptr;
        Check(napi_call_function(env, global, makeHandler, 2, handlerArguments, &handler));
        napi_value arguments[] = {target, handler};
        napi_value proxy = nullptr;
        Check(napi_new_instance(env, proxyClass, 2, arguments, &proxy));
        // Defined rather than assigned, so that a read-only but configurable property can be
        // replaced too; it stays read-only afterwards.
        const auto attributes = static_cast<napi_property_attributes>(
            napi_enumerable | napi_configurable |
            (IsWritable(env, global, parent, name) ? napi_writable : 0));
        const napi_property_descriptor property = {nullptr, name,  nullptr,    nullptr,
                                                   nullptr, proxy, attributes, nullptr};
        Check(napi_define_properties(env, parent, 1, &property));
    }
}

} // namespace QDXNode
