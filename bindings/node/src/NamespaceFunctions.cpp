// NamespaceFunctions.cpp - The native functions of the script namespace: extensions and App's own.
#include "NamespaceFunctions.h"

#include "NativeCallbacks.h"
#include "NodeApi.h"
#include "NodeArguments.h"
#include "NodeValueReader.h"
#include "NodeValueWriter.h"
#include "ScriptTimeLimit.h"

#include "BoundExtension.h"
#include "ExtensionCall.h"
#include "HostFunctions.h"
#include "JournalCheck.h"
#include "ValueRules.h"

#include <string>
#include <vector>

using QDXHost::BoundExtension;
using QDXHost::ExtensionCall;
using QDXHost::HostFunctions;
using QDXHostKit::ConsoleApplicationServices;

namespace QDXNode
{
namespace
{

// Entry points that the engine calls for the functions of the script namespace. Each runs its body
// inside Guarded, wraps the raw call in a CallbackInfo, turns the script arguments into host types
// and passes them to the host's shared code. Results come back through a NodeValueWriter or as a
// string, and functions without a result return null, which scripts see as undefined.
// CallExtension, CreateOptions and Print check the script time limit before anything else.
std::wstring TextOf(napi_env env, napi_value value)
{
    napi_value text = nullptr;
    // Follows the script's own String conversion, so an object's toString runs here and may throw;
    // a symbol cannot be converted and fails the Check.
    Check(napi_coerce_to_string(env, value, &text));
    return ReadString(env, text);
}

} // namespace

napi_value NamespaceFunctions::CallExtension(napi_env env, napi_callback_info info)
{
    return Guarded(env,
                   [&]
                   {
                       ScriptTimeLimit::Check();
                       const CallbackInfo call(env, info);
                       NodeArguments arguments(env, call);
                       NodeValueWriter result(env);
                       // The extension comes from the function's data, so one callback serves
                       // every extension. Call reads from arguments and leaves its result in the
                       // writer, whose top value is returned.
                       ExtensionCall::Call(*call.DataAs<const BoundExtension>(), arguments, result);
                       return result.Top();
                   });
}

napi_value NamespaceFunctions::CreateOptions(napi_env env, napi_callback_info info)
{
    return Guarded(env,
                   [&]
                   {
                       ScriptTimeLimit::Check();
                       const CallbackInfo call(env, info);
                       NodeValueWriter result(env);
                       ExtensionCall::CreateOptions(*call.DataAs<const BoundExtension>(), result);
                       return result.Top();
                   });
}

napi_value NamespaceFunctions::Print(napi_env env, napi_callback_info info)
{
    return Guarded(env,
                   [&]
                   {
                       ScriptTimeLimit::Check();
                       const CallbackInfo call(env, info);
                       std::vector<std::wstring> texts;
                       // All arguments are converted before anything is printed, so one that
                       // throws leaves no partial output. For the arguments 1 and null the texts
                       // are "1" and "null"; without arguments the list is empty.
                       for (std::size_t i = 0; i < call.Count(); ++i)
                       {
                           texts.push_back(TextOf(env, call.Argument(i)));
                       }
                       HostFunctions::Print(*call.DataAs<ConsoleApplicationServices>(), texts);
                       return static_cast<napi_value>(nullptr);
                   });
}

napi_value NamespaceFunctions::Help(napi_env env, napi_callback_info info)
{
    return Guarded(env,
                   [&]
                   {
                       const CallbackInfo call(env, info);
                       // A missing argument arrives as undefined and is therefore looked up as the
                       // text "undefined".
                       return MakeString(env, HostFunctions::Help(TextOf(env, call.Argument(0))));
                   });
}

napi_value NamespaceFunctions::Dump(napi_env env, napi_callback_info info)
{
    return Guarded(env,
                   [&]
                   {
                       const CallbackInfo call(env, info);
                       const NodeValueReader value(env, call.Argument(0));
                       return MakeString(env, HostFunctions::Dump(QDXHost::ValueRules::ToWeakValue(value)));
                   });
}

napi_value NamespaceFunctions::ExpectResult(napi_env env, napi_callback_info info)
{
    return Guarded(env,
                   [&]
                   {
                       const CallbackInfo call(env, info);
                       // An argument left out is read as undefined. Both readers are temporaries
                       // that last until ExpectResult returns.
                       QDXHost::JournalCheck::ExpectResult(NodeValueReader(env, call.Argument(0)),
                                                           NodeValueReader(env, call.Argument(1)));
                       return static_cast<napi_value>(nullptr);
                   });
}

} // namespace QDXNode
