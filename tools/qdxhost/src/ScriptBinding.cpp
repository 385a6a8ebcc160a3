// ScriptBinding.cpp - The Duktape adapter of the binding core: namespace functions and host functions.
#include "ScriptBinding.h"

#include "DuktapeArguments.h"
#include "DuktapeValueReader.h"
#include "DuktapeValueWriter.h"
#include "ExtensionCall.h"
#include "HiddenKeys.h"
#include "HostFunctions.h"
#include "HotPath.h"
#include "JournalCheck.h"
#include "ScriptErrors.h"
#include "ScriptText.h"
#include "ScriptValues.h"
#include "StrictProxies.h"
#include "TimeLimit.h"

namespace QDXHost
{
namespace
{

using QDXHostKit::ConsoleApplicationServices;

// Magic values are 16-bit; the functions beyond read their extension from a property.
constexpr std::size_t MaximumMagic = 32767;
// Scripts can list such a property but not assign to it. Because it stays configurable, a later
// property definition can still replace it.
constexpr duk_uint_t ReadOnlyValue = DUK_DEFPROP_HAVE_VALUE | DUK_DEFPROP_SET_ENUMERABLE |
                                     DUK_DEFPROP_CLEAR_WRITABLE | DUK_DEFPROP_SET_CONFIGURABLE;

// Copies the output values of a plain options object into it; runs in script, after the call. Strict,
// so that a write the check before the call could not foresee (a setter's own refusal) throws.
const char* const CopyBackSource =
    "(function (target, outputs) { 'use strict'; for (var key in outputs) target[key] = outputs[key]; })";
// Key in Duktape's global stash, which script code cannot reach, so a script cannot replace the
// function.
const char* const CopyBackKey = "qdxCopyBack";

// Reads a pointer that DefineFunction stored on the running function. Both pushed values are
// popped again, so the argument indices of the caller stay valid. The result is null when the
// property holds no pointer.
void* CurrentFunctionPointer(duk_context* context, const char* key)
{
    duk_push_current_function(context);
    duk_get_prop_string(context, -1, key);
    void* pointer = duk_get_pointer(context, -1);
    duk_pop_2(context);
    return pointer;
}

// Namespace functions find their extension by the index in their magic, without a property lookup. A
// plain static rather than one made on first use, so that a call passes no guard; it starts empty. It
// points into the session's namespace, which outlives the binding, and is emptied when a binding is
// made and when it goes; one binding lives at a time, on the host's thread (QDXActiveHost).
std::vector<const BoundExtension*> functions;

QDXHOST_HOT_PATH const BoundExtension* CurrentExtension(duk_context* context)
{
    const auto magic = static_cast<std::size_t>(duk_get_current_magic(context));
    return magic != 0 ? functions[magic - 1]
                      : static_cast<const BoundExtension*>(CurrentFunctionPointer(context, ExtensionKey));
}

// Stack on entry: the arguments. A plain object passed last may be an options object; it is kept
// beside its snapshot, with an object for the output values, so they can be copied back into it.
QDXHOST_HOT_PATH duk_ret_t CallExtension(duk_context* context)
{
    CheckTimeLimit(context);
    const duk_idx_t count = duk_get_top(context);
    const BoundExtension* extension = CurrentExtension(context);
    duk_idx_t outputs = -1;
    if (extension->takesOptions && count > 0 && ScriptValues::IsPlainObject(context, count - 1))
    {
        duk_dup(context, count - 1);
        duk_push_bare_object(context); // for-in of the copy finds no inherited key
        outputs = count + 1;
    }
    DuktapeArguments::Scanned scanned;
    if (!DuktapeArguments::Prepare(context, count, scanned))
    {
        return duk_throw(context);
    }
    const duk_ret_t results = GuardedNative(context,
                                            [&]
                                            {
                                                DuktapeArguments arguments(context, count, outputs, scanned);
                                                DuktapeValueWriter result(context);
                                                ExtensionCall::Call(*extension, arguments, result);
                                                return 1;
                                            });
    if (outputs >= 0)
    {
        duk_push_global_stash(context);
        duk_get_prop_string(context, -1, CopyBackKey);
        duk_remove(context, -2);
        duk_dup(context, count);
        duk_dup(context, outputs);
        duk_call(context, 2); // a setter that throws ends the call with its error
        duk_pop(context);
    }
    return results;
}

// The companion of an extension with optional properties: an options object of a fresh instance.
duk_ret_t CreateOptions(duk_context* context)
{
    CheckTimeLimit(context);
    const BoundExtension* extension = CurrentExtension(context);
    return GuardedNative(context,
                         [&]
                         {
                             DuktapeValueWriter result(context);
                             ExtensionCall::CreateOptions(*extension, result);
                             return 1;
                         });
}

// Usable only in functions defined with ApplicationKey, since the pointer is dereferenced
// unchecked. DefineHostFunctions takes that pointer from a reference, so it is not null.
ConsoleApplicationServices& CurrentApplication(duk_context* context)
{
    return *static_cast<ConsoleApplicationServices*>(CurrentFunctionPointer(context, ApplicationKey));
}

duk_ret_t Print(duk_context* context)
{
    CheckTimeLimit(context);
    ConsoleApplicationServices& application = CurrentApplication(context);
    const duk_idx_t count = duk_get_top(context);
    // No C++ object is alive yet: an error of a toString passes on to the script.
    for (duk_idx_t index = 0; index < count; ++index)
    {
        duk_to_string(context, index);
    }
    return GuardedNative(context,
                         [&]
                         {
                             std::vector<std::wstring> texts;
                             for (duk_idx_t index = 0; index < count; ++index)
                             {
                                 texts.push_back(DuktapeValueReader(context, index).Text());
                             }
                             HostFunctions::Print(application, texts);
                             return 0;
                         });
}

duk_ret_t Help(duk_context* context)
{
    duk_to_string(context, 0);
    return GuardedNative(context,
                         [&]
                         {
                             DuktapeValueWriter(context).Text(
                                 HostFunctions::Help(DuktapeValueReader(context, 0).Text()));
                             return 1;
                         });
}

duk_ret_t Dump(duk_context* context)
{
    // Done ahead of the guarded conversion; on failure the error is on top of the stack for
    // duk_throw.
    if (!ScriptValues::SnapshotArrays(context, 1))
    {
        return duk_throw(context);
    }
    return GuardedNative(context,
                         [&]
                         {
                             DuktapeValueWriter(context).Text(
                                 HostFunctions::Dump(ScriptValues::ToWeakValue(context, 0)));
                             return 1;
                         });
}

duk_ret_t ExpectResult(duk_context* context)
{
    if (!ScriptValues::SnapshotArrays(context, 2))
    {
        return duk_throw(context);
    }
    return GuardedNative(context,
                         [&]
                         {
                             JournalCheck::ExpectResult(DuktapeValueReader(context, 0),
                                                        DuktapeValueReader(context, 1));
                             return 0;
                         });
}

// Leaves the object at the end of the path on the stack, creating the missing ones.
void PushNamespace(duk_context* context, const std::vector<std::wstring>& path, std::size_t length)
{
    // A length of 0 leaves the global object itself. For the path A.B.box and length 2, the loop
    // moves from the global object to A and then to B.
    duk_push_global_object(context);
    for (std::size_t i = 0; i < length; ++i)
    {
        const std::string name = ScriptFromWide(path[i]);
        // Functions count as objects here, so a function already under this name is kept and can
        // carry members. A missing or primitive value is replaced by a new object.
        if (!duk_get_prop_lstring(context, -1, name.data(), name.size()) || !duk_is_object(context, -1))
        {
            duk_pop(context);
            duk_push_object(context);
            duk_push_lstring(context, name.data(), name.size());
            duk_dup(context, -2);
            // The stack holds parent, object, name, object, so -4 is the parent. The call consumes
            // the last two, and the duk_remove below then drops the parent, leaving the object as
            // the next parent.
            duk_def_prop(context, -4, ReadOnlyValue);
        }
        duk_remove(context, -2);
    }
}

// Expects the target object on top of the stack and leaves it there. The name and the function
// stay on the stack until the last duk_def_prop, which consumes both.
void DefineFunction(duk_context* context, const std::string& name, duk_c_function function,
                    duk_idx_t arguments, const char* key, const void* pointer)
{
    duk_push_lstring(context, name.data(), name.size());
    duk_push_c_function(context, function, arguments);
    duk_push_string(context, key);
    duk_push_pointer(context, const_cast<void*>(pointer));
    // Without further flags the new property is neither writable, enumerable nor configurable, so
    // the native pointer stays fixed for the life of the function.
    duk_def_prop(context, -3, DUK_DEFPROP_HAVE_VALUE);
    duk_push_string(context, "name");
    duk_push_lstring(context, name.data(), name.size());
    // The force flag lets the definition succeed even where an existing name property could not be
    // reconfigured.
    duk_def_prop(context, -3, DUK_DEFPROP_HAVE_VALUE | DUK_DEFPROP_FORCE);
    duk_def_prop(context, -3, ReadOnlyValue);
}

} // namespace

ScriptBinding::ScriptBinding(ScriptEngine& engine) : _engine(engine), _locations(engine.Context())
{
    functions.clear();
    duk_context* context = engine.Context();
    ScriptValues::Install(context);
    duk_push_global_stash(context);
    duk_eval_string(context, CopyBackSource);
    duk_put_prop_string(context, -2, CopyBackKey);
    duk_eval_string(context, "Object.isExtensible");
    duk_put_prop_string(context, -2, DuktapeArguments::IsExtensibleKey);
    duk_pop(context);
}

ScriptBinding::~ScriptBinding()
{
    functions.clear();
}

void ScriptBinding::DefineExtension(const BoundExtension& extension)
{
    duk_context* context = _engine.Context();
    const std::string name = ScriptFromWide(extension.namePath.back());
    PushNamespace(context, extension.namePath, extension.namePath.size() - 1);
    if (!duk_has_prop_lstring(context, -1, name.data(), name.size()))
    {
        DefineFunction(context, name, extension.isOptionsConstructor ? &CreateOptions : &CallExtension,
                       DUK_VARARGS, ExtensionKey, &extension);
        if (functions.size() < MaximumMagic)
        {
            functions.push_back(&extension);
            duk_get_prop_lstring(context, -1, name.data(), name.size());
            duk_set_magic(context, -1, static_cast<duk_int_t>(functions.size()));
            duk_pop(context);
        }
    }
    duk_pop(context);
}

void ScriptBinding::DefineHostFunctions(ConsoleApplicationServices& application)
{
    duk_context* context = _engine.Context();
    PushNamespace(context, {L"App"}, 1);
    DefineFunction(context, "print", &Print, DUK_VARARGS, ApplicationKey, &application);
    DefineFunction(context, "help", &Help, 1, ApplicationKey, &application);
    DefineFunction(context, "dump", &Dump, 1, ApplicationKey, &application);
    DefineFunction(context, "expectResult", &ExpectResult, 2, ApplicationKey, &application);
    duk_pop(context);
}

bool ScriptBinding::EvaluateStartupCode(const std::wstring& code, const std::string& name,
                                        std::string& failure)
{
    ScriptFailure thrown;
    if (_engine.Evaluate(ScriptFromWide(code), name, thrown))
    {
        return true;
    }
    // Written only on failure; after a success the caller's string is unchanged.
    failure = ScriptEngine::FormatFailure(thrown);
    return false;
}

bool ScriptBinding::MakeObjectsStrict(const std::vector<StrictObject>& objects, std::string& failure)
{
    // A proxy on every module would cost each call a trap: the engine's error of calling an absent
    // command names the module instead.
    _locations.SetModules(objects);
    duk_context* context = _engine.Context();
    // On failure the thrown value is left on the stack; it is described first and popped
    // afterwards.
    if (DefineStrictProxies(context, objects))
    {
        return true;
    }
    ScriptFailure thrown;
    ScriptEngine::DescribeTop(context, thrown);
    duk_pop(context);
    failure = ScriptEngine::FormatFailure(thrown);
    return false;
}

void ScriptBinding::VisitGlobal(const std::string& name,
                                const std::function<void(const ScriptValueReader&)>& visit)
{
    duk_context* context = _engine.Context();
    duk_get_global_lstring(context, name.data(), name.size());
    // Removes the value even when visit throws a C++ exception, so the stack stays balanced.
    struct Pop
    {
        duk_context* context;
        ~Pop() { duk_pop(context); }
    } pop{context};
    // A global that does not exist is visited as undefined. The reader refers to a stack slot that
    // is popped on return, so visit must not keep it.
    visit(DuktapeValueReader(context, -1));
}

} // namespace QDXHost
