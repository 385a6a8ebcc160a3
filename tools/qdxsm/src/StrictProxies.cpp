// StrictProxies.cpp - Enumeration and module objects behind proxies whose traps are native functions.
#include "StrictProxies.h"

#include "SpiderMonkeyErrors.h"
#include "SpiderMonkeyText.h"

#include <js/PropertyDescriptor.h>
#include <jsfriendapi.h>

namespace QDXSpiderMonkey
{
namespace
{

using QDXHost::StrictObject;

// Puts proxies around enumerations and behind modules so that reading an unknown name throws. Each
// record is copied to the heap, its object is found by path, and the traps are native functions
// whose reserved slot 0 points to that copy. This reads the slot back from the function being
// called, so the records must outlive the traps.
const StrictObject& RecordOf(const JS::CallArgs& arguments)
{
    return *static_cast<const StrictObject*>(
        js::GetFunctionNativeReserved(&arguments.callee(), 0).toPrivate());
}

// get(target, key, receiver): a known name, a symbol, a member of the prototype, toJSON and then read
// as before; any other name is refused.
bool Get(JSContext* context, unsigned count, JS::Value* vp)
{
    const JS::CallArgs arguments = JS::CallArgsFromVp(count, vp);
    if (!arguments.get(0).isObject())
    {
        return ThrowError(context, "A strict object's proxy has no target.");
    }
    JS::RootedObject target(context, &arguments[0].toObject());
    JS::RootedId key(context);
    if (!JS_ValueToId(context, arguments.get(1), &key))
    {
        return false;
    }
    // Symbols and integer indexes are not string keys and pass without a lookup.
    bool known = !key.isString();
    // The lookup includes the prototype chain, so inherited members such as toString count as
    // known.
    if (!known && !JS_HasPropertyById(context, target, key, &known))
    {
        return false;
    }
    std::wstring name;
    if (!known)
    {
        name = WideFromString(context, key.toString());
        known = QDXHost::StrictEnumerations::ReadsThrough(name, false);
    }
    if (known)
    {
        // Forwarding the original receiver makes a getter run on the object the script read from,
        // not on the target.
        return JS_ForwardGetPropertyTo(context, target, key, arguments.get(2), arguments.rval());
    }
    const StrictObject& record = RecordOf(arguments);
    QDXHost::ScriptErrorReport report;
    // The refused name stands between the record's two texts, so the wording comes wholly from the
    // record.
    report.message = record.unknownPrefix + name + record.unknownSuffix;
    return ThrowReport(context, report);
}

// set and deleteProperty of an enumeration.
bool Refuse(JSContext* context, unsigned count, JS::Value* vp)
{
    const JS::CallArgs arguments = JS::CallArgsFromVp(count, vp);
    QDXHost::ScriptErrorReport report;
    // The arguments are not looked at, so one function serves both traps.
    report.message = RecordOf(arguments).changeMessage;
    report.isTypeError = true;
    return ThrowReport(context, report);
}

bool DefineTrap(JSContext* context, JS::HandleObject handler, const char* name, JSNative native,
                unsigned count, const StrictObject& record)
{
    // The function needs reserved slots, which an ordinary native function lacks, to carry its
    // record.
    JSFunction* function = js::NewFunctionWithReserved(context, native, count, 0, name);
    if (function == nullptr)
    {
        return false;
    }
    JS::RootedObject object(context, JS_GetFunctionObject(function));
    // A private value takes a non-const pointer; RecordOf restores the const, so the record is
    // only read.
    js::SetFunctionNativeReserved(object, 0, JS::PrivateValue(const_cast<StrictObject*>(&record)));
    return JS_DefineProperty(context, handler, name, object, 0);
}

bool DefineOne(JSContext* context, JS::HandleObject global, const StrictObject& record)
{
    JS::RootedObject parent(context, global);
    JS::RootedId key(context);
    JS::RootedValue value(context);
    // Stops one short of the end: for a path of three names it reads the first two and leaves the
    // third as the key within the parent. The path must not be empty, as its last name is read
    // below.
    for (std::size_t i = 0; i + 1 < record.path.size(); ++i)
    {
        if (!KeyOfWide(context, record.path[i], &key) || !JS_GetPropertyById(context, parent, key, &value))
        {
            return false;
        }
        if (!value.isObject())
        {
            return ThrowError(context, "A strict object's parent is missing.");
        }
        parent = &value.toObject();
    }
    JS::Rooted<mozilla::Maybe<JS::PropertyDescriptor>> descriptor(context);
    // The descriptor is read instead of the value because the writable flag is needed later, and
    // so that an accessor is rejected without being run.
    if (!KeyOfWide(context, record.path.back(), &key) ||
        !JS_GetOwnPropertyDescriptorById(context, parent, key, &descriptor))
    {
        return false;
    }
    if (descriptor.isNothing() || !descriptor->isDataDescriptor() || !descriptor->value().isObject())
    {
        return ThrowError(context, "A strict object is missing.");
    }
    JS::RootedObject object(context, &descriptor->value().toObject());
    // A module keeps its own object, so reading a command stays an ordinary, cached property read; the
    // proxy is its prototype, which only the names it lacks reach.
    JS::RootedObject target(context, record.isModule ? JS::GetRealmObjectPrototype(context) : object.get());
    JS::RootedObject handler(context, JS_NewPlainObject(context));
    if (handler == nullptr || !DefineTrap(context, handler, "get", &Get, 3, record))
    {
        return false;
    }
    // A change message marks the object as fixed. Freezing the target also stops changes that have
    // no trap here, such as Object.defineProperty; without a message neither the freeze nor these
    // two traps are applied.
    if (!record.changeMessage.empty() &&
        (!JS_FreezeObject(context, target) || !DefineTrap(context, handler, "set", &Refuse, 4, record) ||
         !DefineTrap(context, handler, "deleteProperty", &Refuse, 2, record)))
    {
        return false;
    }
    JS::RootedObject proxyConstructor(context);
    if (!JS_GetClassObject(context, JSProto_Proxy, &proxyConstructor))
    {
        return false;
    }
    JS::RootedValueArray<2> proxyArguments(context);
    // The order is fixed by the Proxy constructor: target first, then handler.
    proxyArguments[0].setObject(*target);
    proxyArguments[1].setObject(*handler);
    JS::RootedObject proxy(context);
    JS::RootedValue constructor(context, JS::ObjectValue(*proxyConstructor));
    if (!JS::Construct(context, constructor, JS::HandleValueArray(proxyArguments), &proxy))
    {
        return false;
    }
    if (record.isModule)
    {
        // A name the module owns is found before the prototype is asked. A missing one reaches the
        // proxy, whose target is Object.prototype, so ordinary inherited members still work and
        // other names go to the get trap's refusal.
        return JS_SetPrototype(context, object, proxy);
    }
    // The proxy replaces the object under the same key: it is always enumerable, and read-only if
    // the old property was.
    const unsigned attributes = JSPROP_ENUMERATE | (descriptor->writable() ? 0 : JSPROP_READONLY);
    return JS_DefinePropertyById(context, parent, key, proxy, attributes);
}

} // namespace

bool StrictProxies::Define(JSContext* context, JS::HandleObject global,
                           const std::vector<StrictObject>& objects,
                           std::vector<std::unique_ptr<StrictObject>>& records)
{
    for (const StrictObject& object : objects)
    {
        // The traps keep the address of this copy. Growing the vector moves only the pointers, so
        // the address holds, and the copy stays in records even when DefineOne fails, since traps
        // may already refer to it.
        records.push_back(std::make_unique<StrictObject>(object));
        if (!DefineOne(context, global, *records.back()))
        {
            // Stops at the first failure with the exception pending; objects handled earlier keep
            // their proxies.
            return false;
        }
    }
    return true;
}

} // namespace QDXSpiderMonkey
