// NodeApi.h - Checked Node-API calls, and script strings to and from wide text.
#pragma once

#include <node_api.h>

#include <string>

namespace QDXNode
{

/// A Node-API call that failed. It is no std::exception, so that nothing on its way judges it as a
/// failure of a command; the guard of the native function lets a pending script exception through.
class NodeApiFailure
{
public:
    explicit NodeApiFailure(napi_status status) : _status(status) {}
    napi_status Status() const { return _status; }

private:
    napi_status _status;
};

[[noreturn]] void ThrowFailure(napi_status status);

/// Throws NodeApiFailure unless status is napi_ok.
inline void Check(napi_status status)
{
    if (status != napi_ok)
    {
        ThrowFailure(status);
    }
}

/// Script strings are UTF-16; a wide string holds one code point per character, so surrogate pairs
/// are split when writing and joined when reading. Characters beyond U+10FFFF become U+FFFD.
napi_value MakeString(napi_env env, const std::wstring& text);
/// Library names are 8-bit and widened byte by byte, as the library widens them.
napi_value MakeName(napi_env env, const std::string& name);
std::wstring ReadString(napi_env env, napi_value value);

napi_value GetProperty(napi_env env, napi_value object, const char* name);
void SetProperty(napi_env env, napi_value object, const char* name, napi_value value);
napi_valuetype TypeOf(napi_env env, napi_value value);
/// A native function of that name (UTF-8) whose callback receives data.
napi_value MakeFunction(napi_env env, const std::string& name, napi_callback callback, void* data = nullptr);
/// Objects and functions: what can hold properties.
bool IsObject(napi_env env, napi_value value);
napi_value Global(napi_env env);

} // namespace QDXNode
