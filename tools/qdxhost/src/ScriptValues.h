// ScriptValues.h - Script values to weak values and back, through the strong types.
#pragma once

#include "WeakValue_QDX.h"

#include <duktape.h>

#include <memory>

namespace QDXHost
{

/// undefined and null become the null weak value; booleans "bool"; numbers "int" when integral and in
/// range (negative zero aside) and "double" otherwise; strings "WString"; arrays "VectorOf" with each
/// element converted. Values of every other strong type live in script objects that hold the weak
/// value itself, so a call that writes into one (an options object) is seen by the script. Such an
/// object has one accessor property per property its strong type declares.
class ScriptValues
{
public:
    /// Prepares the engine: the prototype of wrapped values and the array snapshot function.
    static void Install(duk_context* context);

    /// Replaces each array among the first count stack values by a plain copy made in script, so that
    /// reading it afterwards runs no script code. False, with the error on top, when the copy threw.
    static bool SnapshotArrays(duk_context* context, duk_idx_t count);

    /// Throws ScriptTypeError for a value that has no weak value (a function or a plain object).
    static std::shared_ptr<WeakValue> ToWeakValue(duk_context* context, duk_idx_t index);

    /// Pushes the script value; a value without type becomes null when absentAsNull, else undefined.
    static void Push(duk_context* context, const std::shared_ptr<WeakValue>& value, bool absentAsNull);

    /// The weak value held by a wrapped object, or null for any other value.
    static std::shared_ptr<WeakValue> Unwrap(duk_context* context, duk_idx_t index);

    /// "bool", "int", "double", "WString", "uintptr_t" and "VectorOf" become plain script values.
    static bool IsPlainType(const std::string& typeName);
};

} // namespace QDXHost
