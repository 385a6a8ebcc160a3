// NativeCallbacks.h - What a native function is called with, and the guard that keeps C++ exceptions out
// of the engine.
#pragma once

#include "ScriptRangeError.h"

#include <node_api.h>

#include <cstddef>
#include <stdexcept>
#include <vector>

namespace QDXNode
{

/// The receiver, the arguments and the data of one call of a native function.
class CallbackInfo
{
public:
    CallbackInfo(napi_env env, napi_callback_info info);

    CallbackInfo(const CallbackInfo&) = delete;
    CallbackInfo& operator=(const CallbackInfo&) = delete;

    std::size_t Count() const { return _count; }
    /// The argument at index, or undefined past the last one.
    napi_value Argument(std::size_t index) const;
    napi_value This() const { return _this; }
    template <class T> T* DataAs() const { return static_cast<T*>(_data); }

private:
    static constexpr std::size_t InlineCount = 8;

    napi_env _env;
    // Most calls have few arguments; only longer lists take the heap.
    napi_value _inlineValues[InlineCount] = {};
    std::vector<napi_value> _overflow;
    napi_value* _values = _inlineValues;
    std::size_t _count = InlineCount;
    napi_value _this = nullptr;
    void* _data = nullptr;
};

/// The name of the addon's own script code (its sourceURL), whose frames are never the caller.
extern const wchar_t* const InternalScriptName;

/// A failure that reaches the script as a RangeError: the binding core's, which its limits throw too.
using ScriptRangeError = QDXHost::ScriptRangeError;

/// Throws the script error for the exception being handled: a pending script exception stays as it
/// is; every other failure becomes an Error (a TypeError or RangeError where the failure says so) with
/// the exact message, a details property when there are details, and the fileName and lineNumber of
/// the script code that called the native function. Call only inside a catch block.
void ThrowCurrentException(napi_env env) noexcept;

/// Runs body, which returns the native function's result; every exception becomes a script error.
template <class Body> napi_value Guarded(napi_env env, Body&& body) noexcept
{
    try
    {
        return body();
    }
    catch (...)
    {
        ThrowCurrentException(env);
        return nullptr;
    }
}

} // namespace QDXNode
