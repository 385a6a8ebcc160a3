// HeldValueClass.cpp - The class of the script objects that hold a native value, and their accessors.
#include "HeldValueClass.h"

#include "HeldValues.h"
#include "NativeCallbacks.h"
#include "NodeApi.h"
#include "NodeValueReader.h"
#include "NodeValueWriter.h"
#include "ScriptTimeLimit.h"

#include "OptionsObject.h"
#include "ScriptTypeError.h"
#include "ValueRules.h"

using QDXHost::BoundExtension;
using QDXHost::OptionsObject;
using QDXHost::ValueRules;

namespace QDXNode
{
namespace
{

// Builds the script objects that carry native values. Property names become accessor descriptors,
// cached per list, which NewInstance applies to an empty object; the accessors get the name as
// callback data and find the native value through the object they are called on. Options objects
// add a proxy, whose set trap sends string keys to OptionsObject::Set. The object returned here
// holds no value: HeldValues tags and wraps it afterwards, and for options that is the proxy, not
// its target. The cached references belong to one environment and are deleted with the class
// object.
napi_value Construct(napi_env env, napi_callback_info info)
{
    napi_value self = nullptr;
    napi_get_cb_info(env, info, nullptr, nullptr, &self, nullptr);
    return self;
}

// The methods of the prototype, called with another object: the engine's text of a class method.
void RefuseOtherObjects(napi_env env, napi_value object)
{
    // A holder whose value was disposed of still passes, since IsHolder looks at the tag and not
    // at the pointer.
    if (!HeldValues::IsHolder(env, object))
    {
        throw QDXHost::ScriptTypeError("Illegal invocation");
    }
}

napi_value ToText(napi_env env, napi_callback_info info)
{
    return Guarded(env,
                   [&]
                   {
                       const CallbackInfo call(env, info);
                       RefuseOtherObjects(env, call.This());
                       // The pointer is empty after a dispose, so WrappedText can be called with
                       // null here.
                       const std::shared_ptr<WeakValue> held = HeldValues::Held(env, call.This());
                       return MakeString(env, ValueRules::WrappedText(held.get()));
                   });
}

napi_value Dispose(napi_env env, napi_callback_info info)
{
    return Guarded(env,
                   [&]
                   {
                       const CallbackInfo call(env, info);
                       RefuseOtherObjects(env, call.This());
                       // Calling it twice does no harm: the first call empties the pointer, and
                       // the second finds nothing to release.
                       HeldValues::Dispose(env, call.This());
                       return static_cast<napi_value>(nullptr);
                   });
}

// The getter shared by every instance with the same property list. For an options object This() is
// the proxy: its handler has no get trap, so the read reaches the target's accessor with the proxy
// as receiver, and the proxy is what holds the value.
napi_value ReadProperty(napi_env env, napi_callback_info info)
{
    return Guarded(env,
                   [&]
                   {
                       ScriptTimeLimit::Check();
                       const CallbackInfo call(env, info);
                       NodeValueWriter result(env);
                       ValueRules::Write(ValueRules::ReadWrappedProperty(HeldValues::Held(env, call.This()),
                                                                         *call.DataAs<const std::string>()),
                                         false, result);
                       return result.Top();
                   });
}

// The setter, with the assigned value as its only argument. Assigning a string key on an options
// object does not come here, because the proxy's set trap takes it first.
napi_value WriteProperty(napi_env env, napi_callback_info info)
{
    return Guarded(env,
                   [&]
                   {
                       ScriptTimeLimit::Check();
                       const CallbackInfo call(env, info);
                       const NodeValueReader value(env, call.Argument(0));
                       ValueRules::WriteWrappedProperty(HeldValues::Held(env, call.This()),
                                                        *call.DataAs<const std::string>(),
                                                        ValueRules::ToWeakValue(value));
                       return static_cast<napi_value>(nullptr);
                   });
}

// The set trap of an options object: target, key, value, receiver. A symbol is no option and is set on
// the target as on any object.
napi_value SetOption(napi_env env, napi_callback_info info)
{
    return Guarded(env,
                   [&]
                   {
                       ScriptTimeLimit::Check();
                       const CallbackInfo call(env, info);
                       const napi_value key = call.Argument(1);
                       if (TypeOf(env, key) != napi_string)
                       {
                           // Set on the target and not on the receiver, which is normally the
                           // proxy: setting it there would run this trap again.
                           Check(napi_set_property(env, call.Argument(0), key, call.Argument(2)));
                       }
                       else
                       {
                           const NodeValueReader value(env, call.Argument(2));
                           // The value is looked up in the receiver, because the target holds
                           // none. If a script object merely inherits from the proxy, the receiver
                           // is that object and Held gives null.
                           OptionsObject::Set(*call.DataAs<const BoundExtension>(),
                                              HeldValues::Held(env, call.Argument(3)), ReadString(env, key),
                                              value);
                       }
                       // A set trap has to return true; a false result makes the assignment throw
                       // a TypeError in strict code.
                       napi_value done = nullptr;
                       Check(napi_get_boolean(env, true, &done));
                       return done;
                   });
}

napi_value Value(napi_env env, napi_ref reference)
{
    napi_value value = nullptr;
    Check(napi_get_reference_value(env, reference, &value));
    return value;
}

// The initial count of 1 makes the reference strong, so the object stays alive until
// napi_delete_reference is called on it.
napi_ref Reference(napi_env env, napi_value value)
{
    napi_ref reference = nullptr;
    Check(napi_create_reference(env, value, 1, &reference));
    return reference;
}

} // namespace

// Defines the class and keeps strong references to it, to Object.defineProperties and to Proxy.
// The two built-ins are read once here, so a script that replaces them later does not change how
// instances are made.
HeldValueClass::HeldValueClass(napi_env env) : _env(env)
{
    std::vector<napi_property_descriptor> methods = {
        {"toString", nullptr, &ToText, nullptr, nullptr, nullptr, napi_configurable, nullptr}};
    // using (Symbol.dispose) releases the native value at the end of a block; older engines have none.
    const napi_value symbol = GetProperty(env, Global(env), "Symbol");
    const napi_value dispose = IsObject(env, symbol) ? GetProperty(env, symbol, "dispose") : nullptr;
    // Where the engine has no Symbol.dispose the property reads as undefined, and only toString is
    // defined.
    if (dispose != nullptr && TypeOf(env, dispose) == napi_symbol)
    {
        // The key is a symbol, so it goes into the descriptor's name field and the UTF-8 name
        // stays null.
        methods.push_back(
            {nullptr, dispose, &Dispose, nullptr, nullptr, nullptr, napi_configurable, nullptr});
    }
    napi_value constructor = nullptr;
    Check(
        napi_define_class(env, "QDXValue", NAPI_AUTO_LENGTH, &Construct, nullptr, 0, nullptr, &constructor));
    // Defined on the prototype rather than by the class, whose methods refuse a receiver that is no
    // instance: an options object is a proxy of one.
    Check(napi_define_properties(env, GetProperty(env, constructor, "prototype"), methods.size(),
                                 methods.data()));
    _constructor = Reference(env, constructor);
    // The destructor does not run when a constructor throws, so the references made so far are
    // deleted here by hand. _proxy needs no such step, being the last one made.
    try
    {
        _defineProperties =
            Reference(env, GetProperty(env, GetProperty(env, Global(env), "Object"), "defineProperties"));
        _proxy = Reference(env, GetProperty(env, Global(env), "Proxy"));
    }
    catch (...)
    {
        if (_defineProperties != nullptr)
        {
            napi_delete_reference(env, _defineProperties);
        }
        napi_delete_reference(env, _constructor);
        throw;
    }
}

HeldValueClass::~HeldValueClass()
{
    // No entry is null here: Descriptors either fills the entry it adds or erases it again.
    for (const auto& entry : _descriptors)
    {
        napi_delete_reference(_env, entry.second);
    }
    for (const auto& entry : _optionHandlers)
    {
        napi_delete_reference(_env, entry.second);
    }
    napi_delete_reference(_env, _proxy);
    napi_delete_reference(_env, _defineProperties);
    napi_delete_reference(_env, _constructor);
}

// Makes an empty instance, then calls Object.defineProperties(object, descriptors) on it. For the
// names "a" and "b" the object ends up with two own accessors, a and b; for an empty list the
// second call is skipped.
napi_value HeldValueClass::NewInstance(const std::vector<std::string>& propertyNames)
{
    napi_value object = nullptr;
    Check(napi_new_instance(_env, Value(_env, _constructor), 0, nullptr, &object));
    if (!propertyNames.empty())
    {
        napi_value arguments[] = {object, Descriptors(propertyNames)};
        napi_value undefined = nullptr;
        Check(napi_get_undefined(_env, &undefined));
        Check(napi_call_function(_env, undefined, Value(_env, _defineProperties), 2, arguments, nullptr));
    }
    return object;
}

// Handlers are cached by the address of extension, and the trap keeps that same address as its
// data, so extension must stay in place for as long as options objects are in use.
napi_value HeldValueClass::NewOptionsInstance(const BoundExtension& extension,
                                              const std::vector<std::string>& propertyNames)
{
    napi_value handler = nullptr;
    const auto found = _optionHandlers.find(&extension);
    if (found != _optionHandlers.end())
    {
        handler = Value(_env, found->second);
    }
    else
    {
        Check(napi_create_object(_env, &handler));
        SetProperty(_env, handler, "set",
                    MakeFunction(_env, "set", &SetOption, const_cast<BoundExtension*>(&extension)));
        // Until the map has taken the reference nothing else would delete it, hence the catch when
        // emplace throws.
        const napi_ref reference = Reference(_env, handler);
        try
        {
            _optionHandlers.emplace(&extension, reference);
        }
        catch (...)
        {
            napi_delete_reference(_env, reference);
            throw;
        }
    }
    napi_value arguments[] = {NewInstance(propertyNames), handler};
    napi_value proxy = nullptr;
    Check(napi_new_instance(_env, Value(_env, _proxy), 2, arguments, &proxy));
    return proxy;
}

// The cache key is the whole list in its order, so {"a", "b"} and {"b", "a"} get separate
// descriptors. A hit makes no new functions.
napi_value HeldValueClass::Descriptors(const std::vector<std::string>& propertyNames)
{
    const auto found = _descriptors.find(propertyNames);
    if (found != _descriptors.end())
    {
        return Value(_env, found->second);
    }
    // The entry goes first, so that the accessors' names have their final place.
    const auto entry = _descriptors.emplace(propertyNames, nullptr).first;
    try
    {
        napi_value descriptors = nullptr;
        Check(napi_create_object(_env, &descriptors));
        napi_value enumerable = nullptr;
        Check(napi_get_boolean(_env, true, &enumerable));
        // Walks the key in the map and not propertyNames: the accessors keep the address of each
        // string, and the caller's list may be gone when they run. Map nodes do not move when
        // other entries are added.
        for (const std::string& name : entry->first)
        {
            void* data = const_cast<std::string*>(&name);
            napi_value descriptor = nullptr;
            Check(napi_create_object(_env, &descriptor));
            SetProperty(_env, descriptor, "get", MakeFunction(_env, name, &ReadProperty, data));
            SetProperty(_env, descriptor, "set", MakeFunction(_env, name, &WriteProperty, data));
            // Configurable is not given and so defaults to false: scripts can neither delete nor
            // redefine these accessors on an instance.
            SetProperty(_env, descriptor, "enumerable", enumerable);
            Check(napi_set_property(_env, descriptors, MakeName(_env, name), descriptor));
        }
        entry->second = Reference(_env, descriptors);
        return descriptors;
    }
    catch (...)
    {
        // A leftover entry would be found by the next call with its null reference. The functions
        // made so far point into the erased key, but no instance has received them.
        _descriptors.erase(entry);
        throw;
    }
}

} // namespace QDXNode
