// HeldValues.cpp - Script objects that own a native value, released by their class's finalizer.
#include "HeldValues.h"

#include "InterruptTimeLimit.h"
#include "OptionsProxy.h"
#include "SpiderMonkeyErrors.h"
#include "SpiderMonkeyText.h"
#include "SpiderMonkeyValueReader.h"
#include "SpiderMonkeyValueWriter.h"
#include "ValueRules.h"
#include "ValueSnapshot.h"

#include <jsfriendapi.h>

namespace QDXSpiderMonkey
{
namespace
{

using QDXHost::ValueRules;
using Held = std::shared_ptr<WeakValue>;

// Runs once the collector finds the object unreachable and drops one shared reference; the native
// value goes with it only if no other copy of the shared pointer remains.
void FinalizeWrapped(JS::GCContext* /*gc*/, JSObject* object)
{
    // The slot still reads as null if the object was created but Wrap had not yet filled it, and
    // deleting null does nothing. Slot 1 is left alone because the object only borrows its
    // extension.
    delete static_cast<Held*>(JS::GetMaybePtrFromReservedSlot<Held>(object, 0));
}

// The only hook set is the finalizer. No trace hook is needed, since both slots hold private
// pointers to C++ data and no script object that the collector would have to follow.
const JSClassOps WrappedOps = {nullptr, nullptr,          nullptr, nullptr, nullptr,
                               nullptr, &FinalizeWrapped, nullptr, nullptr, nullptr};
// Finalized on the main thread: releasing a value may reach the library. Slot 0 holds the shared
// pointer, slot 1 the extension of an options object.
const JSClass WrappedClass = {"QDXValue",  JSCLASS_HAS_RESERVED_SLOTS(2) | JSCLASS_FOREGROUND_FINALIZE,
                              &WrappedOps, nullptr,
                              nullptr,     nullptr};

// Returns a copy, so the accessor has its own reference for the rest of the call. A script can
// take a getter off and call it on a plain object; Find then gives null and the result is an empty
// pointer, which goes on to ValueRules.
Held HeldOrNull(JS::HandleValue value)
{
    Held* held = HeldValues::Find(value);
    return held != nullptr ? *held : nullptr;
}

// Must be called before the return value is set: SpiderMonkey keeps the return value in the same
// place as the callee, whose reserved slot leads to the name.
const std::string& NameOf(const JS::CallArgs& arguments)
{
    return *static_cast<const std::string*>(
        js::GetFunctionNativeReserved(&arguments.callee(), 0).toPrivate());
}

// One native function serves the getters of all properties: the receiver supplies the value and
// the callee's reserved slot the name.
bool GetWrappedProperty(JSContext* context, unsigned count, JS::Value* values)
{
    const JS::CallArgs arguments = JS::CallArgsFromVp(count, values);
    // Checked on entry to each read, so a loop that does nothing but read properties also meets
    // the limit.
    if (InterruptTimeLimit::Over())
    {
        return ThrowError(context, InterruptTimeLimit::Message());
    }
    const Held held = HeldOrNull(arguments.thisv());
    return GuardedNative(context,
                         [&]
                         {
                             JS::RootedValueVector stack(context);
                             SpiderMonkeyValueWriter writer(context, stack);
                             ValueRules::Write(ValueRules::ReadWrappedProperty(held, NameOf(arguments)),
                                               false, writer);
                             // The result stays rooted in the vector until it is stored here,
                             // after NameOf has read the callee.
                             arguments.rval().set(stack.back());
                             return true;
                         });
}

bool SetWrappedProperty(JSContext* context, unsigned count, JS::Value* values)
{
    const JS::CallArgs arguments = JS::CallArgsFromVp(count, values);
    if (InterruptTimeLimit::Over())
    {
        return ThrowError(context, InterruptTimeLimit::Message());
    }
    JS::RootedValue value(context, arguments.get(0));
    // The copy replaces the argument in the same root, so the conversion below reads the copy and
    // not the script's own object. If copying fails, the call ends before the property is touched.
    if (!ValueSnapshot::Copy(context, value, &value))
    {
        return false;
    }
    const Held held = HeldOrNull(arguments.thisv());
    return GuardedNative(context,
                         [&]
                         {
                             ValueRules::WriteWrappedProperty(
                                 held, NameOf(arguments),
                                 ValueRules::ToWeakValue(SpiderMonkeyValueReader(context, value)));
                             arguments.rval().setUndefined();
                             return true;
                         });
}

bool WrappedToString(JSContext* context, unsigned count, JS::Value* values)
{
    const JS::CallArgs arguments = JS::CallArgsFromVp(count, values);
    // A raw pointer is enough here: it points to the heap copy owned by the receiver, which the
    // call's arguments keep alive, and a moving collection does not move that copy.
    Held* held = HeldValues::Find(arguments.thisv());
    return GuardedNative(context,
                         [&]
                         {
                             JSString* text = NewString(
                                 context, ValueRules::WrappedText(held != nullptr ? held->get() : nullptr));
                             if (text == nullptr)
                             {
                                 return false;
                             }
                             arguments.rval().setString(text);
                             return true;
                         });
}

// The name lives in the engine's map of accessors, as long as the function.
JSObject* NewAccessor(JSContext* context, JSNative native, unsigned count, const std::string& name)
{
    // The function keeps only the address of name, so the caller must pass a string that neither
    // moves nor dies before the function does.
    JSFunction* function = js::NewFunctionWithReserved(context, native, count, 0, nullptr);
    if (function == nullptr)
    {
        return nullptr;
    }
    JSObject* object = JS_GetFunctionObject(function);
    js::SetFunctionNativeReserved(object, 0, JS::PrivateValue(const_cast<std::string*>(&name)));
    return object;
}

} // namespace

HeldValues::HeldValues(JSContext* context)
    : _context(context), _prototype(context, JS_NewPlainObject(context))
{
    if (_prototype == nullptr || !JS_DefineFunction(context, _prototype, "toString", &WrappedToString, 0, 0))
    {
        throw std::runtime_error("Could not prepare the script engine's native values.");
    }
}

// The class is compared by address before slot 0 is read, because only objects of this class are
// known to keep a Held pointer there.
Held* HeldValues::Find(JSObject* object)
{
    if (JSObject* target = object != nullptr ? OptionsProxy::Target(object) : nullptr)
    {
        object = target;
    }
    return object != nullptr && JS::GetClass(object) == &WrappedClass
               ? JS::GetMaybePtrFromReservedSlot<Held>(object, 0)
               : nullptr;
}

// Expects the wrapped object itself: unlike Find, it neither looks through a proxy nor checks the
// class. An object wrapped without an extension has an unset slot 1, which reads as null.
const QDXHost::BoundExtension* HeldValues::ExtensionOf(JSObject* wrapped)
{
    return JS::GetMaybePtrFromReservedSlot<const QDXHost::BoundExtension>(wrapped, 1);
}

Held* HeldValues::Find(JS::HandleValue value)
{
    return value.isObject() ? Find(&value.toObject()) : nullptr;
}

// Accessors are made on first use of a name and then shared. Wrapping with names A and B makes
// four functions; wrapping another value with B and C adds only the two for C.
bool HeldValues::AccessorsOf(const std::string& name, JS::MutableHandleObject getter,
                             JS::MutableHandleObject setter)
{
    auto found = _accessors.find(name);
    if (found == _accessors.end())
    {
        // Allocated on its own so that the name keeps its address when the pointer moves into the
        // map; both functions refer to that string.
        auto accessors = std::make_unique<Accessors>();
        accessors->name = name;
        accessors->getter.init(_context, NewAccessor(_context, &GetWrappedProperty, 0, accessors->name));
        accessors->setter.init(_context, NewAccessor(_context, &SetWrappedProperty, 1, accessors->name));
        if (accessors->getter == nullptr || accessors->setter == nullptr)
        {
            // Nothing has been stored in the map yet, so a later request for this name starts
            // afresh.
            return false;
        }
        found = _accessors.emplace(name, std::move(accessors)).first;
    }
    getter.set(found->second->getter);
    setter.set(found->second->setter);
    return true;
}

JSObject* HeldValues::Wrap(const std::shared_ptr<WeakValue>& value,
                           const std::vector<std::string>& propertyNames,
                           const QDXHost::BoundExtension* extension)
{
    JS::RootedObject object(_context, JS_NewObjectWithGivenProto(_context, &WrappedClass, _prototype));
    if (object == nullptr)
    {
        return nullptr;
    }
    // From here the object owns the copy. If a later step fails, the rooted object is simply
    // abandoned and its finalizer frees the copy.
    JS::SetReservedSlot(object, 0, JS::PrivateValue(new Held(value)));
    if (extension != nullptr)
    {
        // The cast only satisfies PrivateValue, which takes a non-const pointer; ExtensionOf gives
        // the const back. The extension must outlive the object.
        JS::SetReservedSlot(object, 1, JS::PrivateValue(const_cast<QDXHost::BoundExtension*>(extension)));
    }
    for (const std::string& name : propertyNames)
    {
        JS::RootedObject getter(_context);
        JS::RootedObject setter(_context);
        JS::RootedId key(_context);
        if (!AccessorsOf(name, &getter, &setter) || !KeyOfName(_context, name, &key) ||
            !JS_DefinePropertyById(_context, object, key, getter, setter, JSPROP_ENUMERATE))
        {
            return nullptr;
        }
    }
    return extension != nullptr ? OptionsProxy::New(_context, object) : object.get();
}

} // namespace QDXSpiderMonkey
