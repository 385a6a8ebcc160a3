// PlainAdd.cpp - The reference of the Node benchmark: a native add(a, b) through Node-API alone.
#include <node_api.h>

#include <cstdint>

namespace
{

// Adds two numbers through Node-API calls alone; the module's initialiser exports it as add, and a
// failed read or result creation becomes a TypeError.
napi_value Add(napi_env env, napi_callback_info info)
{
    std::size_t count = 2;
    napi_value arguments[2] = {nullptr, nullptr};
    std::int32_t a = 0;
    std::int32_t b = 0;
    napi_value sum = nullptr;
    // The sum is formed in 64 bits because int32 addition could overflow, then narrowed:
    // 2147483647 + 1 becomes 2147483648 and returns as -2147483648.
    if (napi_get_cb_info(env, info, &count, arguments, nullptr, nullptr) != napi_ok ||
        napi_get_value_int32(env, arguments[0], &a) != napi_ok ||
        napi_get_value_int32(env, arguments[1], &b) != napi_ok ||
        napi_create_int32(env, static_cast<std::int32_t>(static_cast<std::int64_t>(a) + b), &sum) != napi_ok)
    {
        napi_throw_type_error(env, nullptr, "add takes two integers.");
        return nullptr;
    }
    return sum;
}

} // namespace

NAPI_MODULE_INIT()
{
    napi_value add = nullptr;
    if (napi_create_function(env, "add", NAPI_AUTO_LENGTH, &Add, nullptr, &add) != napi_ok ||
        napi_set_named_property(env, exports, "add", add) != napi_ok)
    {
        return nullptr;
    }
    return exports;
}
