// HeldValues.h - Script objects that hold a native value, and functions that name their extension.
#pragma once

#include "WeakValue_QDX.h"

#include <node_api.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace QDXHost
{
struct BoundExtension;
}

namespace QDXNode
{

class HeldValueClass;

/// A held value lives in a script object that owns one shared pointer to it, an instance of
/// HeldValueClass; the engine's collection of the object releases the pointer, within the collection
/// itself, so that a script that never yields still frees what it drops. Objects are marked with type
/// tags, so that no object of another addon is ever taken for one.
class HeldValues
{
public:
    static napi_value Make(napi_env env, HeldValueClass& valueClass, const std::shared_ptr<WeakValue>& value,
                           const std::vector<std::string>& propertyNames);
    /// The options object of extension (HeldValueClass::NewOptionsInstance) holding value.
    static napi_value MakeOptions(napi_env env, HeldValueClass& valueClass,
                                  const QDXHost::BoundExtension& extension,
                                  const std::shared_ptr<WeakValue>& value,
                                  const std::vector<std::string>& propertyNames);
    /// Releases the value an object holds now, rather than when it is collected; the object holds
    /// nothing afterwards. Does nothing for every other value.
    static void Dispose(napi_env env, napi_value value);
    /// Whether value is an object made to hold a value, even when it holds none any more.
    static bool IsHolder(napi_env env, napi_value value);
    /// The value an object holds, or null for every other value.
    static std::shared_ptr<WeakValue> Held(napi_env env, napi_value value);

    /// Marks a namespace function with the extension it calls, which outlives the function.
    static void MarkFunction(napi_env env, napi_value function, const QDXHost::BoundExtension& extension);
    /// The extension a namespace function calls, or null for every other value.
    static const QDXHost::BoundExtension* Extension(napi_env env, napi_value value);

    /// How many held values no collection has released yet, in every environment of the process.
    static std::size_t LiveCount();
};

} // namespace QDXNode
