// NamespaceFunctions.h - The native functions of the script namespace: extensions and App's own.
#pragma once

#include <node_api.h>

namespace QDXNode
{

/// Each expects as its data what the engine adapter defines it with: the BoundExtension for the first
/// two, the ConsoleApplicationServices for the others.
struct NamespaceFunctions
{
    static napi_value CallExtension(napi_env env, napi_callback_info info);
    static napi_value CreateOptions(napi_env env, napi_callback_info info);
    static napi_value Print(napi_env env, napi_callback_info info);
    static napi_value Help(napi_env env, napi_callback_info info);
    static napi_value Dump(napi_env env, napi_callback_info info);
    static napi_value ExpectResult(napi_env env, napi_callback_info info);
};

} // namespace QDXNode
