// ScriptValues.cpp - Script values on the Duktape stack to weak values and back, by the core's rules.
#include "ScriptValues.h"

#include "DuktapeValueReader.h"
#include "DuktapeValueWriter.h"
#include "HeldValueTable.h"
#include "HiddenKeys.h"
#include "OptionsObject.h"
#include "ScriptErrors.h"
#include "ScriptText.h"
#include "TimeLimit.h"
#include "ValueRules.h"

#include <cstdio>

namespace QDXHost
{
namespace
{

// Moves values between the Duktape stack and the weak values that C++ holds. On the way in, the
// snapshot functions replace arrays and plain objects with deep copies while getters and proxy
// traps may still throw; conversion under GuardedNative then works on the copies. On the way out,
// a native value becomes a wrapped object, whose accessors and finalizer find the weak value in
// the heap's HeldValueTable; an options object adds a proxy with a set trap. Install must run
// before any of this, since it puts the shared prototype, the engine's finalizer function and the
// handler table in the global stash.
const char* const PrototypeKey = "qdxValuePrototype";
const char* const FinalizerKey = "qdxFinalizer";
// A hidden symbol, which ordinary script code cannot name or enumerate.
const char* const ProxyKey = DUK_HIDDEN_SYMBOL("qdxProxy");
const char* const HandlersKey = "qdxOptionHandlers";

constexpr duk_uint_t DataProperty = DUK_DEFPROP_HAVE_VALUE | DUK_DEFPROP_SET_WEC;

duk_ret_t FinalizeWrapped(duk_context* context)
{
    // An object that inherits this finalizer finds no entry of its own.
    HeldValueTable::Of(context).Remove(duk_get_heapptr(context, 0));
    return 0;
}

// Duktape.fin, which must neither hand out the finalizer of a native value nor replace it: a script
// could free the value under a live object, or make it leak.
duk_ret_t GuardedFinalizer(duk_context* context)
{
    const duk_idx_t count = duk_get_top(context);
    // Two or more arguments set a finalizer, one reads it. Only setting is refused up front;
    // reading is judged by its result below.
    if (count >= 2 && HeldValueTable::Of(context).Find(context, 0) != nullptr)
    {
        return duk_type_error(context, "The finalizer of a native value cannot be replaced.");
    }
    duk_push_global_stash(context);
    duk_get_prop_string(context, -1, FinalizerKey);
    duk_remove(context, -2);
    // The engine's function goes beneath the arguments, the order duk_call expects.
    duk_insert(context, 0);
    duk_call(context, count);
    // Testing the result rather than the argument also covers an object that merely inherits the
    // finalizer.
    if (duk_get_c_function(context, -1) == &FinalizeWrapped)
    {
        return duk_type_error(context, "The finalizer of a native value cannot be read.");
    }
    return 1;
}

// Arrays and objects without a held value need a copy. Functions, native values and primitives are
// passed on as they are.
bool NeedsCopy(duk_context* context, duk_idx_t index)
{
    return duk_is_object(context, index) && !duk_is_function(context, index) &&
           (duk_is_array(context, index) || HeldValueTable::Of(context).Find(context, index) == nullptr);
}

void PushCopy(duk_context* context, duk_idx_t value, int depth);

void PushArrayCopy(duk_context* context, duk_idx_t value, int depth)
{
    const duk_size_t length = duk_get_length(context, value);
    // Checked before the loop, so a sparse array with a huge length fails at once instead of being
    // walked.
    if (length > ValueRules::MaximumArrayLength)
    {
        (void)duk_range_error(context, "%s", ValueRules::ArrayTooLong);
    }
    const duk_idx_t copy = duk_push_array(context);
    // The length is read once. Elements that a getter removes meanwhile, and holes, normally read
    // as undefined and become own elements of the copy.
    for (duk_size_t i = 0; i < length; ++i)
    {
        duk_push_uint(context, static_cast<duk_uint_t>(i));
        duk_get_prop_index(context, value, static_cast<duk_uarridx_t>(i));
        // Above the copy lie the key and the source value; the copied value lands on top. Removing
        // the source value leaves the key and value pair that duk_def_prop consumes.
        PushCopy(context, copy + 2, depth + 1);
        duk_remove(context, copy + 2);
        duk_def_prop(context, copy, DataProperty);
    }
}

void PushObjectCopy(duk_context* context, duk_idx_t value, int depth)
{
    const duk_idx_t copy = duk_push_object(context);
    // Takes own enumerable string keys; inherited, non-enumerable and symbol properties do not
    // reach the copy.
    duk_enum(context, value, DUK_ENUM_OWN_PROPERTIES_ONLY);
    while (duk_next(context, copy + 1, 1))
    {
        // The enumerator sits at copy + 1 and the key at copy + 2, so the source value is one slot
        // higher than in the array case.
        PushCopy(context, copy + 3, depth + 1);
        duk_remove(context, copy + 3);
        // Defined, not assigned: an own __proto__ stays a key, and no setter of a prototype runs.
        duk_def_prop(context, copy, DataProperty);
    }
    duk_pop(context);
}

// Leaves the copy of the value at index on top, or the value itself when it needs none. It makes no
// C++ object, so getters, proxy traps and the limits' errors may throw from anywhere in it.
void PushCopy(duk_context* context, duk_idx_t value, int depth)
{
    if (!NeedsCopy(context, value))
    {
        duk_dup(context, value);
        return;
    }
    const bool isArray = duk_is_array(context, value) != 0;
    // Depth starts at 0, so MaximumNesting levels are copied and the next one is refused. This
    // also ends the recursion on an object that contains itself.
    if (depth >= ValueRules::MaximumNesting)
    {
        (void)duk_range_error(context, "%s",
                              isArray ? ValueRules::ArraysTooDeep : ValueRules::ObjectsTooDeep);
    }
    // The levels of the recursion pile their values onto one stack frame, so each reserves its own
    // slots before pushing.
    duk_require_stack(context, 8);
    isArray ? PushArrayCopy(context, value, depth) : PushObjectCopy(context, value, depth);
}

duk_ret_t CopyTop(duk_context* context, void* /*userData*/)
{
    // Passes the absolute index, because the copy is built above the value and -1 would soon mean
    // something else.
    PushCopy(context, duk_get_top_index(context), 0);
    return 1;
}

duk_ret_t WrappedToString(duk_context* context)
{
    duk_push_this(context);
    std::shared_ptr<WeakValue>* held = DuktapeValueReader::HeldValue(context, -1);
    const std::string text = ScriptFromWide(ValueRules::WrappedText(held != nullptr ? held->get() : nullptr));
    duk_push_lstring(context, text.data(), text.size());
    return 1;
}

// The returned pointer shares ownership, so the weak value lives through the operation even if the
// entry behind held goes away.
std::shared_ptr<WeakValue> HeldOrNull(std::shared_ptr<WeakValue>* held)
{
    return held != nullptr ? *held : nullptr;
}

// Accessors of wrapped values; Duktape passes the property name as the last argument.
duk_ret_t GetWrappedProperty(duk_context* context)
{
    CheckTimeLimit(context);
    duk_push_this(context);
    std::shared_ptr<WeakValue>* held = DuktapeValueReader::HeldValue(context, -1);
    duk_size_t length = 0;
    // The key is null when a script fetches the getter from its property descriptor and calls it
    // without a name. The value is then passed as null too.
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
    CheckTimeLimit(context);
    // Only the value at index 0 is copied; the key follows at 1. Copying can run script getters,
    // so it happens before held is looked up and outside GuardedNative.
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

// The set trap of an options object: target, key, value, receiver. A symbol is no option and is set on
// the target as on any object.
duk_ret_t SetOption(duk_context* context)
{
    CheckTimeLimit(context);
    // Duktape symbols also count as strings for duk_is_string, so they are tested separately.
    if (duk_is_symbol(context, 1) || !duk_is_string(context, 1))
    {
        duk_dup(context, 1);
        duk_dup(context, 2);
        duk_put_prop(context, 0);
        // The trap must return true: a false result makes the engine throw a TypeError for the
        // assignment.
        duk_push_true(context);
        return 1;
    }
    if (!ScriptValues::SnapshotObject(context, 2))
    {
        return duk_throw(context);
    }
    // The trap serves many extensions; the function object itself carries the pointer to its own,
    // stored by PushOptionsHandler.
    duk_push_current_function(context);
    duk_get_prop_string(context, -1, ExtensionKey);
    const auto* extension = static_cast<const BoundExtension*>(duk_get_pointer(context, -1));
    duk_pop_2(context);
    // Index 3 is the receiver, normally the proxy, which PushOptions entered in the table as an
    // alias of the wrapped object.
    std::shared_ptr<WeakValue>* held = DuktapeValueReader::HeldValue(context, 3);
    duk_size_t length = 0;
    const char* key = duk_get_lstring(context, 1, &length);
    return GuardedNative(context,
                         [&]
                         {
                             OptionsObject::Set(*extension, HeldOrNull(held), WideFromScript(key, length),
                                                DuktapeValueReader(context, 2));
                             duk_push_true(context);
                             return 1;
                         });
}

// The proxy handler of extension's options objects, made once per heap and kept in the stash.
void PushOptionsHandler(duk_context* context, const BoundExtension& extension)
{
    // Two hex digits per pointer byte plus room for a prefix and the terminator: 24 characters for
    // 8-byte pointers. As the address is the key, an extension record must not move while the heap
    // is in use.
    char key[2 * sizeof(void*) + 8];
    std::snprintf(key, sizeof key, "%p", static_cast<const void*>(&extension));
    duk_push_global_stash(context);
    duk_get_prop_string(context, -1, HandlersKey);
    duk_remove(context, -2);
    // Both outcomes leave a value above the handler table: the handler found, which is returned,
    // or undefined, which is popped before one is made.
    if (duk_get_prop_string(context, -1, key) != 0)
    {
        duk_remove(context, -2);
        return;
    }
    duk_pop(context);
    duk_push_object(context);
    duk_push_c_function(context, &SetOption, 4);
    duk_push_string(context, ExtensionKey);
    duk_push_pointer(context, const_cast<BoundExtension*>(&extension));
    // Without attribute flags the new property is neither writable nor configurable, so the
    // pointer that SetOption casts cannot be exchanged.
    duk_def_prop(context, -3, DUK_DEFPROP_HAVE_VALUE);
    duk_put_prop_string(context, -2, "set");
    duk_dup(context, -1);
    duk_put_prop_string(context, -3, key);
    duk_remove(context, -2);
}

} // namespace

// Call once per heap: a second run would store GuardedFinalizer as the engine's own function, and
// it would then call itself without end.
void ScriptValues::Install(duk_context* context)
{
    duk_push_global_stash(context);
    duk_push_object(context);
    duk_push_string(context, "toString");
    duk_push_c_function(context, &WrappedToString, 0);
    // Not enumerable, so that for-in over a wrapped value does not list toString.
    duk_def_prop(context, -3,
                 DUK_DEFPROP_HAVE_VALUE | DUK_DEFPROP_SET_WRITABLE | DUK_DEFPROP_SET_CONFIGURABLE);
    duk_put_prop_string(context, -2, PrototypeKey);
    duk_get_global_string(context, "Duktape");
    duk_get_prop_string(context, -1, "fin");
    // Saved before the guard takes its place below, because GuardedFinalizer forwards to it.
    duk_put_prop_string(context, -3, FinalizerKey);
    // Without a prototype, a lookup by key finds nothing but stored handlers.
    duk_push_bare_object(context);
    duk_put_prop_string(context, -3, HandlersKey);
    duk_push_c_function(context, &GuardedFinalizer, DUK_VARARGS);
    duk_put_prop_string(context, -2, "fin");
    duk_pop_2(context);
}

// Anything that is no array, function or native value counts as plain, so a Date or an Error does
// too.
bool ScriptValues::IsPlainObject(duk_context* context, duk_idx_t index)
{
    return duk_is_object(context, index) && !duk_is_array(context, index) &&
           !duk_is_function(context, index) && DuktapeValueReader::HeldValue(context, index) == nullptr;
}

// Copies plain objects as well as arrays. On false, the error is on top for duk_throw, and earlier
// arguments may already be replaced by their copies.
bool ScriptValues::SnapshotArrays(duk_context* context, duk_idx_t count)
{
    for (duk_idx_t index = 0; index < count; ++index)
    {
        if (duk_get_type(context, index) == DUK_TYPE_OBJECT && !SnapshotObject(context, index))
        {
            return false;
        }
    }
    return true;
}

// The index must count from the bottom, since the value is duplicated before the slot is
// overwritten. The script's own object stays unchanged; only the stack slot receives the copy.
bool ScriptValues::SnapshotObject(duk_context* context, duk_idx_t index)
{
    if (!NeedsCopy(context, index))
    {
        return true;
    }
    duk_dup(context, index);
    if (duk_safe_call(context, &CopyTop, nullptr, 1, 1) != DUK_EXEC_SUCCESS)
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

// Callers that may hold an array or plain object take a snapshot first: a getter throwing in here
// would jump past live C++ objects.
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
    duk_push_object(context);
    duk_push_global_stash(context);
    duk_get_prop_string(context, -1, PrototypeKey);
    duk_set_prototype(context, -3);
    duk_pop(context);
    duk_push_c_function(context, &FinalizeWrapped, 1);
    // Set before the entry is added, so no entry exists without a finalizer to remove it.
    duk_set_finalizer(context, -2);
    HeldValueTable::Of(context).Add(duk_get_heapptr(context, -1), value);
    for (const std::string& name : propertyNames)
    {
        duk_push_lstring(context, name.data(), name.size());
        duk_push_c_function(context, &GetWrappedProperty, 1);
        duk_push_c_function(context, &SetWrappedProperty, 2);
        // The accessors are enumerable but not configurable, so a script cannot delete or redefine
        // them. Names must not repeat, as a second definition with new functions would be refused.
        duk_def_prop(context, -4,
                     DUK_DEFPROP_HAVE_GETTER | DUK_DEFPROP_HAVE_SETTER | DUK_DEFPROP_SET_ENUMERABLE);
    }
}

void ScriptValues::PushOptions(duk_context* context, const BoundExtension& extension,
                               const std::shared_ptr<WeakValue>& value,
                               const std::vector<std::string>& propertyNames)
{
    // The accessors keep their setters, without which the engine refuses the trap's success.
    PushWrapped(context, value, propertyNames);
    // Taken while the wrapped object is on top; the alias below needs its address after it has
    // left the stack.
    void* target = duk_get_heapptr(context, -1);
    duk_dup(context, -1);
    PushOptionsHandler(context, extension);
    // Consumes the duplicate and the handler, leaving the wrapped object beneath its proxy. The
    // handler has only a set trap, so reads go on to the accessors.
    duk_push_proxy(context, 0);
    // The wrapped object keeps the proxy, so that no object can take the proxy's place in the table
    // before the wrapped object's finalizer has removed both.
    duk_push_string(context, ProxyKey);
    duk_dup(context, -2);
    duk_def_prop(context, -4, DUK_DEFPROP_HAVE_VALUE);
    // The wrapped object stays reachable as the proxy's target. The two refer to each other, so
    // mark-and-sweep, not reference counting, frees them.
    duk_remove(context, -2);
    HeldValueTable::Of(context).AddAlias(duk_get_heapptr(context, -1), target);
}

} // namespace QDXHost
