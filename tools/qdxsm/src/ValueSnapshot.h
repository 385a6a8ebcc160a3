// ValueSnapshot.h - Plain copies of a native call's array and object arguments, made before the call.
#pragma once

#include <jsapi.h>

namespace QDXSpiderMonkey
{

/// Reading an array or object may run script code (getters, proxy traps). Before any C++ object of a
/// call is alive, each argument that is an array or an object holding no native value is replaced by
/// a copy of its own enumerable properties, made of data properties alone, with the limits and texts of
/// ValueRules; the call then reads the copies without running any script.
class ValueSnapshot
{
public:
    /// Whether the value is an object that is no array, no function and holds no native value. Runs no
    /// script code.
    static bool IsPlainObject(JSContext* context, JS::HandleValue value);

    /// The copy of value, or value itself when it needs none; false with the error pending when reading
    /// it threw or a limit was passed.
    static bool Copy(JSContext* context, JS::HandleValue value, JS::MutableHandleValue copy);
};

} // namespace QDXSpiderMonkey
