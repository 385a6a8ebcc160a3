// NodeApi.cpp - Checked Node-API calls, and script strings to and from wide text.
#include "NodeApi.h"

#include "Utf16Text.h"

#include "ByteWidening_QDX.h"

#include <vector>

using QDXHostKit::Utf16FromWide;
using QDXHostKit::WideFromUtf16;

namespace QDXNode
{

// Wraps Node-API calls so that a status other than napi_ok leaves as a NodeApiFailure and callers
// can use results directly. Strings are UTF-16 on the engine's side and wide text on the C++ side;
// MakeName widens its bytes first and then takes the same way as MakeString.
void ThrowFailure(napi_status status)
{
    throw NodeApiFailure(status);
}

napi_value MakeString(napi_env env, const std::wstring& text)
{
    const std::u16string units = Utf16FromWide(text);
    napi_value result = nullptr;
    Check(napi_create_string_utf16(env, units.data(), units.size(), &result));
    return result;
}

napi_value MakeName(napi_env env, const std::string& name)
{
    return MakeString(env, QDXCommandsNamespace::WidenBytes(name));
}

std::wstring ReadString(napi_env env, napi_value value)
{
    std::size_t length = 0;
    // With a null buffer the call only reports the length in UTF-16 units, without a terminator.
    Check(napi_get_value_string_utf16(env, value, nullptr, 0, &length));
    // The second call also writes a terminating null and would cut the text short without room for
    // it: "abc" needs 4 units. length is then 3 again, which keeps the terminator out of the
    // result.
    std::vector<char16_t> units(length + 1);
    Check(napi_get_value_string_utf16(env, value, units.data(), units.size(), &length));
    return WideFromUtf16(units.data(), length);
}

napi_value GetProperty(napi_env env, napi_value object, const char* name)
{
    napi_value result = nullptr;
    Check(napi_get_named_property(env, object, name, &result));
    return result;
}

void SetProperty(napi_env env, napi_value object, const char* name, napi_value value)
{
    Check(napi_set_named_property(env, object, name, value));
}

napi_valuetype TypeOf(napi_env env, napi_value value)
{
    napi_valuetype type = napi_undefined;
    Check(napi_typeof(env, value, &type));
    return type;
}

napi_value MakeFunction(napi_env env, const std::string& name, napi_callback callback, void* data)
{
    napi_value function = nullptr;
    Check(napi_create_function(env, name.data(), name.size(), callback, data, &function));
    return function;
}

bool IsObject(napi_env env, napi_value value)
{
    // Null has a type of its own in Node-API, so it gives false here, unlike typeof in script.
    const napi_valuetype type = TypeOf(env, value);
    return type == napi_object || type == napi_function;
}

napi_value Global(napi_env env)
{
    napi_value global = nullptr;
    Check(napi_get_global(env, &global));
    return global;
}

} // namespace QDXNode
