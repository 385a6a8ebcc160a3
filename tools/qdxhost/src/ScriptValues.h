// ScriptValues.h - Script values on the Duktape stack to weak values and back, by the core's rules.
#pragma once

#include "BoundExtension.h"

#include "WeakValue_QDX.h"

#include <duktape.h>

#include <memory>
#include <string>
#include <vector>

namespace QDXHost
{

/// The Duktape side of ValueRules: wrapped values are objects with a finalizer, whose copy of the shared
/// pointer lies in the engine's HeldValueTable, and whose accessors read and write the strong type's
/// properties.
class ScriptValues
{
public:
    /// Prepares the engine: the prototype of wrapped values, and Duktape.fin guarded for them.
    static void Install(duk_context* context);

    /// Replaces each array and each object that holds no native value among the first count stack
    /// values by a plain copy of its own enumerable properties, made in C under a safe call with the
    /// limits of ValueRules, so that reading it afterwards runs no script code. False, with the error
    /// on top, when the copy threw (a getter, a proxy trap, a limit).
    static bool SnapshotArrays(duk_context* context, duk_idx_t count);
    /// The same for the value at index alone.
    static bool SnapshotObject(duk_context* context, duk_idx_t index);

    /// Throws ScriptTypeError for a value that has no weak value (a function or a plain object).
    static std::shared_ptr<WeakValue> ToWeakValue(duk_context* context, duk_idx_t index);

    /// Pushes the script value; a value without type becomes null when absentAsNull, else undefined.
    static void Push(duk_context* context, const std::shared_ptr<WeakValue>& value, bool absentAsNull);

    /// The weak value held by a wrapped object, or null for any other value.
    static std::shared_ptr<WeakValue> Unwrap(duk_context* context, duk_idx_t index);

    /// "bool", "int", "double", "WString", "uintptr_t" and "VectorOf" become plain script values.
    static bool IsPlainType(const std::string& typeName);

    /// True for an object that is no array, no function and holds no native value.
    static bool IsPlainObject(duk_context* context, duk_idx_t index);

    /// Pushes a new object that holds the value, with an accessor property for each name.
    static void PushWrapped(duk_context* context, const std::shared_ptr<WeakValue>& value,
                            const std::vector<std::string>& propertyNames);
    /// Pushes the options object of extension: a proxy of a wrapped object, whose set trap gives every
    /// string key to OptionsObject::Set. The proxy holds the value too; the wrapped object's finalizer
    /// releases both, since Duktape runs no finalizer of a proxy.
    static void PushOptions(duk_context* context, const BoundExtension& extension,
                            const std::shared_ptr<WeakValue>& value,
                            const std::vector<std::string>& propertyNames);
};

} // namespace QDXHost
