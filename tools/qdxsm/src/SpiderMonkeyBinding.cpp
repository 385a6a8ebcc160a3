// SpiderMonkeyBinding.cpp - The SpiderMonkey adapter of the binding core: namespace and host functions.
#include "SpiderMonkeyBinding.h"

#include "CollectionStress.h"
#include "InterruptTimeLimit.h"
#include "SpiderMonkeyArguments.h"
#include "SpiderMonkeyErrors.h"
#include "SpiderMonkeyText.h"
#include "SpiderMonkeyValueReader.h"
#include "SpiderMonkeyValueWriter.h"
#include "StrictProxies.h"
#include "ValueSnapshot.h"

#include "ExtensionCall.h"
#include "HostFunctions.h"
#include "HotPath.h"
#include "JournalCheck.h"
#include "Utf16Text.h"
#include "ValueRules.h"

#include <js/Conversions.h>
#include <jsfriendapi.h>

#include <stdexcept>

namespace QDXSpiderMonkey
{
namespace
{

using QDXHost::BoundExtension;
using QDXHost::ExtensionCall;
using QDXHostKit::ConsoleApplicationServices;

// Connects the session's commands and the App functions to one SpiderMonkey context. During setup
// each function is defined on a nested namespace object and carries a C++ pointer in its reserved
// slot 0. When a script calls one, the native gets that pointer back where it needs it, lets
// conversions that may run script code happen first, and only then does the C++ work inside
// GuardedNative. Outputs for an options object go back last, through a script function that
// CallExtension fetches from the binding in the context's private pointer, so the binding must be
// alive while scripts run.
constexpr unsigned ReadOnlyValue = JSPROP_ENUMERATE | JSPROP_READONLY;

// Plain assignment lets setters and proxy traps of the target run, and strict mode turns a refused
// one, such as a write to a frozen object, into a TypeError. The parentheses make this an
// expression, so evaluating it yields the function itself.
const char16_t* const CopyBackSource =
    u"(function (target, outputs) { 'use strict'; for (var key in outputs) target[key] = outputs[key]; })";

// The cast has no type to check against: Pointed must be the type whose address DefineFunction
// stored, BoundExtension for the extension natives and ConsoleApplicationServices for Print.
template <class Pointed> Pointed& Reserved(const JS::CallArgs& arguments)
{
    return *static_cast<Pointed*>(js::GetFunctionNativeReserved(&arguments.callee(), 0).toPrivate());
}

// Only an object may run script code when it is read: a call without one reads its arguments where
// they lie, rooted by the engine.
QDXHOST_HOT_PATH bool NeedsSnapshot(const JS::CallArgs& arguments)
{
    // For (1, "a", true), or no arguments at all, the result is false; for (1, [2]) it is true at
    // i = 1. Functions count as objects too.
    for (unsigned i = 0; i < arguments.length(); ++i)
    {
        if (arguments[i].isObject())
        {
            return true;
        }
    }
    return false;
}

// The arguments, arrays and plain objects copied; false with the error pending when a copy threw.
bool Snapshot(JSContext* context, const JS::CallArgs& arguments, JS::RootedValueVector& values)
{
    // Sized up front, so that every copy is written straight into a rooted slot and the vector
    // does not grow while copies run script code.
    if (!values.resize(arguments.length()))
    {
        return false;
    }
    for (unsigned i = 0; i < arguments.length(); ++i)
    {
        if (!ValueSnapshot::Copy(context, arguments[i], values[i]))
        {
            return false;
        }
    }
    return true;
}

// A plain object passed last may be an options object: the outputs are gathered in a fresh object and
// set on the script's object after the call.
QDXHOST_HOT_PATH bool CallExtension(JSContext* context, unsigned count, JS::Value* vp)
{
    const JS::CallArgs arguments = JS::CallArgsFromVp(count, vp);
    if (InterruptTimeLimit::Over())
    {
        return ThrowError(context, InterruptTimeLimit::Message());
    }
    // Read before the return value is set, because rval() shares the callee's slot in vp.
    const BoundExtension& extension = Reserved<const BoundExtension>(arguments);
    JS::RootedObject target(context);
    JS::RootedObject outputs(context);
    // The count is tested before the index, since count - 1 would wrap on a call without
    // arguments. For (1, {a: 2}) the target is arguments[1]. In all other cases target and outputs
    // stay null, which tells SpiderMonkeyArguments that there is nothing to write back to.
    if (extension.takesOptions && count > 0 && ValueSnapshot::IsPlainObject(context, arguments[count - 1]))
    {
        target = &arguments[count - 1].toObject();
        outputs = JS_NewPlainObject(context);
        if (outputs == nullptr)
        {
            return false;
        }
    }
    JS::RootedValueVector copies(context);
    const bool copied = NeedsSnapshot(arguments);
    JS::RootedValueVector result(context);
    // The snapshot comes first and outside the guard, because copying an object may run its
    // getters, and no C++ object of the call should exist then. Without objects among the
    // arguments this step is skipped. Either failure ends the call before the result is touched.
    if ((copied && !Snapshot(context, arguments, copies)) ||
        !GuardedNative(context,
                       [&]
                       {
                           CollectionStress::Point(context);
                           // Both arms are mere views of values rooted elsewhere, so copies is
                           // declared outside the lambda. The arguments object and the writer are
                           // destroyed when the lambda returns, before CopyBack runs script code.
                           SpiderMonkeyArguments scriptArguments(context,
                                                                 copied ? JS::HandleValueArray(copies)
                                                                        : JS::HandleValueArray(arguments),
                                                                 target, outputs);
                           SpiderMonkeyValueWriter writer(context, result);
                           ExtensionCall::Call(extension, scriptArguments, writer);
                           return true;
                       }))
    {
        return false;
    }
    // The writer leaves the returned value last in the vector, so a successful call must have
    // written at least one.
    arguments.rval().set(result.back());
    // Without an options object the call is done. Otherwise a refused assignment makes the whole
    // call throw, although the command has already run and its result is set.
    return outputs == nullptr || SpiderMonkeyArguments::CopyBack(
                                     context, SpiderMonkeyBinding::Of(context).CopyBack(), target, outputs);
}

// The companion of an extension with optional properties: an options object of a fresh instance.
bool CreateOptions(JSContext* context, unsigned count, JS::Value* vp)
{
    const JS::CallArgs arguments = JS::CallArgsFromVp(count, vp);
    const BoundExtension& extension = Reserved<const BoundExtension>(arguments);
    // None of the script's arguments are read, so there is nothing to snapshot. The vector keeps
    // the new object rooted until it becomes the return value.
    JS::RootedValueVector result(context);
    return GuardedNative(context,
                         [&]
                         {
                             SpiderMonkeyValueWriter writer(context, result);
                             ExtensionCall::CreateOptions(extension, writer);
                             arguments.rval().set(result.back());
                             return true;
                         });
}

bool Print(JSContext* context, unsigned count, JS::Value* vp)
{
    const JS::CallArgs arguments = JS::CallArgsFromVp(count, vp);
    if (InterruptTimeLimit::Over())
    {
        return ThrowError(context, InterruptTimeLimit::Message());
    }
    // Every toString runs before the C++ side begins.
    JS::RootedValueVector texts(context);
    // Each string goes into the rooted vector at once, since the next ToString may run script code
    // and collect garbage. A value that cannot be converted, such as a symbol, ends the call
    // before anything is printed.
    for (unsigned i = 0; i < count; ++i)
    {
        JSString* text = JS::ToString(context, arguments[i]);
        if (text == nullptr || !texts.append(JS::StringValue(text)))
        {
            return false;
        }
    }
    auto& application = Reserved<ConsoleApplicationServices>(arguments);
    return GuardedNative(context,
                         [&]
                         {
                             std::vector<std::wstring> wide;
                             for (const JS::Value& text : texts)
                             {
                                 wide.push_back(WideFromString(context, text.toString()));
                             }
                             QDXHost::HostFunctions::Print(application, wide);
                             arguments.rval().setUndefined();
                             return true;
                         });
}

bool Help(JSContext* context, unsigned count, JS::Value* vp)
{
    const JS::CallArgs arguments = JS::CallArgsFromVp(count, vp);
    // get(0) gives undefined for a missing argument, so App.help() asks for the name "undefined".
    JS::RootedString name(context, JS::ToString(context, arguments.get(0)));
    if (name == nullptr)
    {
        return false;
    }
    return GuardedNative(context,
                         [&]
                         {
                             // The new string is held by a bare pointer, so nothing that can
                             // collect garbage may come between here and setString.
                             JSString* text = NewString(
                                 context, QDXHost::HostFunctions::Help(WideFromString(context, name)));
                             Check(context, text != nullptr);
                             arguments.rval().setString(text);
                             return true;
                         });
}

bool Dump(JSContext* context, unsigned count, JS::Value* vp)
{
    const JS::CallArgs arguments = JS::CallArgsFromVp(count, vp);
    JS::RootedValue value(context, arguments.get(0));
    // The copy replaces the value in its own root, so the reader below sees only the snapshot. A
    // missing argument is dumped as undefined.
    if (!ValueSnapshot::Copy(context, value, &value))
    {
        return false;
    }
    return GuardedNative(context,
                         [&]
                         {
                             JSString* text = NewString(
                                 context, QDXHost::HostFunctions::Dump(QDXHost::ValueRules::ToWeakValue(
                                              SpiderMonkeyValueReader(context, value))));
                             Check(context, text != nullptr);
                             arguments.rval().setString(text);
                             return true;
                         });
}

bool ExpectResult(JSContext* context, unsigned count, JS::Value* vp)
{
    const JS::CallArgs arguments = JS::CallArgsFromVp(count, vp);
    JS::RootedValue actual(context, arguments.get(0));
    JS::RootedValue recorded(context, arguments.get(1));
    // Both values are copied before either is read, since copying the second may run script code
    // that changes the first. If the first copy throws, the second is not made.
    if (!ValueSnapshot::Copy(context, actual, &actual) || !ValueSnapshot::Copy(context, recorded, &recorded))
    {
        return false;
    }
    return GuardedNative(context,
                         [&]
                         {
                             // The return value is undefined in any case, so a mismatch can reach
                             // the script only as an exception.
                             QDXHost::JournalCheck::ExpectResult(SpiderMonkeyValueReader(context, actual),
                                                                 SpiderMonkeyValueReader(context, recorded));
                             arguments.rval().setUndefined();
                             return true;
                         });
}

// The object at the end of the path, creating the missing ones.
void Namespace(JSContext* context, JS::HandleObject global, const std::vector<std::wstring>& path,
               std::size_t length, JS::MutableHandleObject object)
{
    // With the path {A, B, C} and length 2, the loop goes from the global to A and then to A.B.
    // Length 0 gives the global itself.
    object.set(global);
    JS::RootedId key(context);
    JS::RootedValue value(context);
    for (std::size_t i = 0; i < length; ++i)
    {
        Check(context, KeyOfWide(context, path[i], &key) && JS_GetPropertyById(context, object, key, &value));
        // A missing name reads as undefined and lands here, and so does a name that holds a
        // primitive or null: it is redefined as a namespace object.
        if (!value.isObject())
        {
            JS::RootedObject created(context, JS_NewPlainObject(context));
            Check(context,
                  created != nullptr && JS_DefinePropertyById(context, object, key, created, ReadOnlyValue));
            // From here value is the root of the new object, as created goes out of scope before
            // object is set.
            value.setObject(*created);
        }
        object.set(&value.toObject());
    }
}

void DefineFunction(JSContext* context, JS::HandleObject parent, JS::HandleId key, JSNative native,
                    unsigned count, const void* pointer)
{
    // Only a function made with reserved slots can carry the pointer. The flags are 0, so it can
    // be called but not used with new; count is just its script-visible length.
    JSFunction* function = js::NewFunctionByIdWithReserved(context, native, count, 0, key);
    Check(context, function != nullptr);
    JS::RootedObject object(context, JS_GetFunctionObject(function));
    // The slot holds a raw address the collector ignores, so the pointed-to record must outlive
    // the function. It is filled before the property is defined, so no script can reach a function
    // without it.
    js::SetFunctionNativeReserved(object, 0, JS::PrivateValue(const_cast<void*>(pointer)));
    // Scripts cannot assign to the property, but without JSPROP_PERMANENT it can still be deleted
    // or redefined.
    Check(context, JS_DefinePropertyById(context, parent, key, object, ReadOnlyValue));
}

} // namespace

SpiderMonkeyBinding::SpiderMonkeyBinding(SpiderMonkeyEngine& engine)
    : _engine(engine), _held(engine.Context()), _copyBack(engine.Context())
{
    ScriptFailure failure;
    JS::RootedValue function(engine.Context());
    // Registered so that an error thrown inside the helper is reported at the script line that
    // made the call, not at the helper's own frame.
    engine.AddStartupName("copy back");
    if (!engine.Evaluate(std::u16string(CopyBackSource), "copy back", failure, &function))
    {
        throw std::runtime_error("Could not prepare the script engine: " + failure.text);
    }
    _copyBack = &function.toObject();
    // Set once the helper exists: if the constructor throws, its destructor does not run, and the
    // context would be left pointing to a dead binding.
    JS_SetContextPrivate(engine.Context(), this);
    SpiderMonkeyValueReader::SetExtensionNatives(&CallExtension, &CreateOptions);
}

SpiderMonkeyBinding::~SpiderMonkeyBinding()
{
    JS_SetContextPrivate(_engine.Context(), nullptr);
}

// Valid only between the end of the constructor and the destructor; outside that time the private
// pointer is not a binding.
SpiderMonkeyBinding& SpiderMonkeyBinding::Of(JSContext* context)
{
    return *static_cast<SpiderMonkeyBinding*>(JS_GetContextPrivate(context));
}

void SpiderMonkeyBinding::DefineExtension(const BoundExtension& extension)
{
    JSContext* context = _engine.Context();
    JS::RootedObject parent(context);
    // For {A, B} the parent is A; for a single name it is the global. The path must not be empty,
    // as size() - 1 would wrap.
    Namespace(context, _engine.Global(), extension.namePath, extension.namePath.size() - 1, &parent);
    JS::RootedId key(context);
    bool defined = false;
    // Only an own property counts, so an inherited name such as toString does not block a command.
    // A name already there is kept: the first definition wins.
    Check(context, KeyOfWide(context, extension.namePath.back(), &key) &&
                       JS_HasOwnPropertyById(context, parent, key, &defined));
    if (!defined)
    {
        DefineFunction(context, parent, key, extension.isOptionsConstructor ? &CreateOptions : &CallExtension,
                       0, &extension);
    }
}

void SpiderMonkeyBinding::DefineHostFunctions(ConsoleApplicationServices& application)
{
    JSContext* context = _engine.Context();
    JS::RootedObject app(context);
    Namespace(context, _engine.Global(), {L"App"}, 1, &app);
    const struct
    {
        const wchar_t* name;
        JSNative native;
        unsigned count;
    } functions[] = {
        {L"print", &Print, 0}, {L"help", &Help, 1}, {L"dump", &Dump, 1}, {L"expectResult", &ExpectResult, 2}};
    JS::RootedId key(context);
    for (const auto& function : functions)
    {
        Check(context, KeyOfWide(context, function.name, &key));
        // All four functions carry the application, though only Print reads it.
        DefineFunction(context, app, key, function.native, function.count, &application);
    }
}

bool SpiderMonkeyBinding::EvaluateStartupCode(const std::wstring& code, const std::string& name,
                                              std::string& failure)
{
    // Added before the code runs, so that its own frames are already passed over when it fails;
    // such a failure is then formatted without a file and line.
    _engine.AddStartupName(name);
    ScriptFailure thrown;
    if (_engine.Evaluate(QDXHostKit::Utf16FromWide(code), name, thrown))
    {
        return true;
    }
    failure = thrown.Formatted();
    return false;
}

bool SpiderMonkeyBinding::MakeObjectsStrict(const std::vector<QDXHost::StrictObject>& objects,
                                            std::string& failure)
{
    JSContext* context = _engine.Context();
    if (StrictProxies::Define(context, _engine.Global(), objects, _strictObjects))
    {
        return true;
    }
    // No Evaluate ran here to collect the error, so the exception left pending is taken and
    // described by hand.
    ScriptFailure thrown;
    _engine.DescribePending(thrown);
    failure = thrown.Formatted();
    return false;
}

void SpiderMonkeyBinding::VisitGlobal(const std::string& name,
                                      const std::function<void(const QDXHost::ScriptValueReader&)>& visit)
{
    JSContext* context = _engine.Context();
    JS::RootedId key(context);
    bool found = false;
    // Looked up first, to tell a missing name from one that holds undefined: visit is skipped for
    // the former and called for the latter. A top-level let or const is not a property of the
    // global and counts as missing.
    Check(context,
          KeyOfName(context, name, &key) && JS_HasPropertyById(context, _engine.Global(), key, &found));
    if (!found)
    {
        return;
    }
    JS::RootedValue value(context);
    Check(context, JS_GetPropertyById(context, _engine.Global(), key, &value));
    // The reader is a temporary over a local root, so visit must not keep a reference to it.
    visit(SpiderMonkeyValueReader(context, value));
}

} // namespace QDXSpiderMonkey
