// ScriptValues.cpp - Script values on the Duktape stack to weak values and back, by the core's rules.
#include "ScriptValues.h"

#include "DuktapeValueReader.h"
#include "DuktapeValueWriter.h"
#include "HiddenKeys.h"
#include "ScriptErrors.h"
#include "ScriptText.h"
#include "ValueRules.h"

namespace QDXHost
{
namespace
{

// Carries values between the Duktape stack and weak values, and gives scripts objects that stand
// for native values. Such an object keeps a pointer to its own heap-allocated shared_ptr, which
// the accessors read and the finalizer deletes. Install must run first, because PushWrapped and
// SnapshotObject take the prototype and the copy function from the global stash. A value coming
// from a script is first copied by the snapshot function and then read by ToWeakValue, so script
// getters run before the native conversion and not during it.
const char* const PrototypeKey = "qdxValuePrototype";
// The global stash that holds both keys is out of reach for script code, so a script cannot
// replace the prototype or the copy function.
const char* const SnapshotKey = "qdxSnapshot";

// Called with the prototype of wrapped values, which the copy leaves as they are.
const char* const SnapshotSource =
    "(function (wrappedPrototype) {\n"
    "    return function snapshot(value, depth) {\n"
    "        var isArray = Array.isArray(value);\n"
    "        if (!isArray && (typeof value !== 'object' || value === null ||\n"
    "                         Object.getPrototypeOf(value) === wrappedPrototype)) return value;\n"
    "        if (depth >= 32) throw new RangeError((isArray ? 'Arrays' : 'Objects') +\n"
    "            ' nested deeper than 32 levels cannot be passed to a command.');\n"
    "        var copy = isArray ? [] : {};\n"
    "        if (isArray) {\n"
    "            for (var i = 0; i < value.length; ++i) copy.push(snapshot(value[i], depth + 1));\n"
    "        } else {\n"
    "            var keys = Object.keys(value);\n"
    "            for (var k = 0; k < keys.length; ++k) copy[keys[k]] = snapshot(value[keys[k]], depth + 1);\n"
    "        }\n"
    "        return copy;\n"
    "    };\n"
    "})";

// Duktape passes the dying object at index 0. Deleting the shared_ptr gives up this object's share
// only; the weak value lives on while other copies exist.
duk_ret_t FinalizeWrapped(duk_context* context)
{
    duk_get_prop_string(context, 0, HeldValueKey);
    delete static_cast<std::shared_ptr<WeakValue>*>(duk_get_pointer(context, -1));
    duk_pop(context);
    duk_push_undefined(context);
    duk_put_prop_string(context, 0, HeldValueKey);
    return 0;
}

// A script can call this function with another object as this, in which case held is null and
// WrappedText gets a null pointer.
duk_ret_t WrappedToString(duk_context* context)
{
    duk_push_this(context);
    std::shared_ptr<WeakValue>* held = DuktapeValueReader::HeldValue(context, -1);
    const std::string text = ScriptFromWide(ValueRules::WrappedText(held != nullptr ? held->get() : nullptr));
    duk_push_lstring(context, text.data(), text.size());
    return 1;
}

std::shared_ptr<WeakValue> HeldOrNull(std::shared_ptr<WeakValue>* held)
{
    return held != nullptr ? *held : nullptr;
}

// Accessors of wrapped values; Duktape passes the property name as the last argument.
duk_ret_t GetWrappedProperty(duk_context* context)
{
    duk_push_this(context);
    std::shared_ptr<WeakValue>* held = DuktapeValueReader::HeldValue(context, -1);
    duk_size_t length = 0;
    // The key stays at index 0 because this was pushed above it. It is null when a script calls
    // the getter itself without a string, and ReadWrappedProperty then gets no value and an empty
    // name.
    const char* key = duk_get_lstring(context, 0, &length);
    return GuardedNative(context,
                         [&]
                         {
                             ScriptValues::Push(context,
                                                ValueRules::ReadWrappedProperty(
                                                    key != nullptr ? HeldOrNull(held) : nullptr,
                                                    std::string(key != nullptr ? key : "", length)),
                                                false);
                             return 1;
                         });
}

duk_ret_t SetWrappedProperty(duk_context* context)
{
    // The count of 1 covers the new value at index 0 and leaves the key at index 1 alone. The copy
    // may run script getters and fail, so it comes before GuardedNative, while no C++ object with
    // a destructor is alive that duk_throw could skip.
    if (!ScriptValues::SnapshotArrays(context, 1))
    {
        return duk_throw(context);
    }
    duk_push_this(context);
    std::shared_ptr<WeakValue>* held = DuktapeValueReader::HeldValue(context, -1);
    duk_size_t length = 0;
    const char* key = duk_get_lstring(context, 1, &length);
    return GuardedNative(context,
                         [&]
                         {
                             ValueRules::WriteWrappedProperty(key != nullptr ? HeldOrNull(held) : nullptr,
                                                              std::string(key != nullptr ? key : "", length),
                                                              ScriptValues::ToWeakValue(context, 0));
                             return 0;
                         });
}

} // namespace

// Call it before any wrapped value is made. A second call would put a new prototype in the stash,
// and the new snapshot function would no longer recognise older wrapped values nested in arrays or
// objects.
void ScriptValues::Install(duk_context* context)
{
    duk_push_global_stash(context);
    duk_push_object(context);
    duk_push_string(context, "toString");
    duk_push_c_function(context, &WrappedToString, 0);
    // Without the enumerable flag, toString does not show up when a script loops over a wrapped
    // value with for-in.
    duk_def_prop(context, -3,
                 DUK_DEFPROP_HAVE_VALUE | DUK_DEFPROP_SET_WRITABLE | DUK_DEFPROP_SET_CONFIGURABLE);
    duk_dup_top(context);
    duk_put_prop_string(context, -3, PrototypeKey);
    // [stash prototype]
    duk_eval_string(context, SnapshotSource);
    // Turns [stash prototype factory] into [stash factory prototype], so that the call leaves
    // [stash snapshot].
    duk_swap_top(context, -2);
    duk_call(context, 1);
    duk_put_prop_string(context, -2, SnapshotKey);
    duk_pop(context);
}

bool ScriptValues::IsPlainObject(duk_context* context, duk_idx_t index)
{
    return duk_is_object(context, index) && !duk_is_array(context, index) &&
           !duk_is_function(context, index) && DuktapeValueReader::HeldValue(context, index) == nullptr;
}

bool ScriptValues::SnapshotArrays(duk_context* context, duk_idx_t count)
{
    for (duk_idx_t index = 0; index < count; ++index)
    {
        if (duk_get_type(context, index) == DUK_TYPE_OBJECT && !SnapshotObject(context, index))
        {
            // The error stays on top of the stack for the caller to throw; values at lower indexes
            // have already been replaced by their copies.
            return false;
        }
    }
    return true;
}

// Functions and wrapped values are left as they are. The copy holds just the own enumerable
// properties of an object. The index must not be negative, since it is used again after the copy
// function has been pushed.
bool ScriptValues::SnapshotObject(duk_context* context, duk_idx_t index)
{
    if (!duk_is_array(context, index) && !IsPlainObject(context, index))
    {
        return true;
    }
    duk_push_global_stash(context);
    duk_get_prop_string(context, -1, SnapshotKey);
    duk_remove(context, -2);
    duk_dup(context, index);
    // The outermost value has depth 0, so 32 levels are copied and the 33rd, at depth 32, throws.
    // This also ends the copying of an object that contains itself.
    duk_push_int(context, 0);
    if (duk_pcall(context, 2) != DUK_EXEC_SUCCESS)
    {
        return false;
    }
    duk_replace(context, index);
    return true;
}

bool ScriptValues::IsPlainType(const std::string& typeName)
{
    return ValueRules::IsPlainType(typeName);
}

// Call this inside GuardedNative, as SetWrappedProperty does, because the conversion can throw a
// C++ exception.
std::shared_ptr<WeakValue> ScriptValues::ToWeakValue(duk_context* context, duk_idx_t index)
{
    return ValueRules::ToWeakValue(DuktapeValueReader(context, index));
}

std::shared_ptr<WeakValue> ScriptValues::Unwrap(duk_context* context, duk_idx_t index)
{
    return HeldOrNull(DuktapeValueReader::HeldValue(context, index));
}

void ScriptValues::Push(duk_context* context, const std::shared_ptr<WeakValue>& value, bool absentAsNull)
{
    DuktapeValueWriter writer(context);
    ValueRules::Write(value, absentAsNull, writer);
}

void ScriptValues::PushWrapped(duk_context* context, const std::shared_ptr<WeakValue>& value,
                               const std::vector<std::string>& propertyNames)
{
    // A Duktape property can hold a raw pointer but no shared_ptr, so the copy goes on the heap.
    // The unique_ptr owns it until release() hands it to the object.
    auto held = std::make_unique<std::shared_ptr<WeakValue>>(value);
    duk_push_object(context);
    duk_push_global_stash(context);
    duk_get_prop_string(context, -1, PrototypeKey);
    duk_set_prototype(context, -3);
    duk_pop(context);
    duk_push_string(context, HeldValueKey);
    duk_push_pointer(context, held.release());
    duk_def_prop(context, -3, DUK_DEFPROP_HAVE_VALUE);
    duk_push_c_function(context, &FinalizeWrapped, 1);
    duk_set_finalizer(context, -2);
    for (const std::string& name : propertyNames)
    {
        duk_push_lstring(context, name.data(), name.size());
        duk_push_c_function(context, &GetWrappedProperty, 1);
        duk_push_c_function(context, &SetWrappedProperty, 2);
        // The object is at -4, below name, getter and setter. The accessors are not configurable,
        // so a script cannot delete or redefine them, and the names must be distinct: defining one
        // again with new functions raises a TypeError.
        duk_def_prop(context, -4,
                     DUK_DEFPROP_HAVE_GETTER | DUK_DEFPROP_HAVE_SETTER | DUK_DEFPROP_SET_ENUMERABLE);
    }
}

} // namespace QDXHost
