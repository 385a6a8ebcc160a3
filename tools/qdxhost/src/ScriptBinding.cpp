// ScriptBinding.cpp - The Duktape adapter of the binding core: namespace functions and host functions.
#include "ScriptBinding.h"

#include "DuktapeArguments.h"
#include "DuktapeValueReader.h"
#include "DuktapeValueWriter.h"
#include "ExtensionCall.h"
#include "HiddenKeys.h"
#include "HostFunctions.h"
#include "ScriptErrors.h"
#include "ScriptText.h"
#include "ScriptValues.h"

#include <cctype>

namespace QDXHost
{
namespace
{

using QDXHostKit::ConsoleApplicationServices;

// Magic values are 16-bit; the functions beyond read their extension from a property.
constexpr std::size_t MaximumMagic = 32767;
constexpr duk_uint_t ReadOnlyValue = DUK_DEFPROP_HAVE_VALUE | DUK_DEFPROP_SET_ENUMERABLE |
                                     DUK_DEFPROP_CLEAR_WRITABLE | DUK_DEFPROP_SET_CONFIGURABLE;

// Copies the output values of a plain options object into it; runs in script, after the call.
const char* const CopyBackSource =
    "(function (target, outputs) { for (var key in outputs) target[key] = outputs[key]; })";
const char* const CopyBackKey = "qdxCopyBack";

void* CurrentFunctionPointer(duk_context* context, const char* key)
{
    duk_push_current_function(context);
    duk_get_prop_string(context, -1, key);
    void* pointer = duk_get_pointer(context, -1);
    duk_pop_2(context);
    return pointer;
}

std::wstring ScriptWideString(duk_context* context, duk_idx_t index)
{
    duk_size_t length = 0;
    const char* text = duk_get_lstring(context, index, &length);
    return text != nullptr ? WideFromScript(text, length) : std::wstring();
}

void PushText(duk_context* context, const std::wstring& text)
{
    const std::string script = ScriptFromWide(text);
    duk_push_lstring(context, script.data(), script.size());
}

// Namespace functions find their extension by the index in their magic, without a property lookup.
std::vector<const BoundExtension*>& Functions()
{
    static std::vector<const BoundExtension*> functions;
    return functions;
}

const BoundExtension* CurrentExtension(duk_context* context)
{
    const auto magic = static_cast<std::size_t>(duk_get_current_magic(context));
    return magic != 0 ? Functions()[magic - 1]
                      : static_cast<const BoundExtension*>(CurrentFunctionPointer(context, ExtensionKey));
}

// Stack on entry: the arguments. A plain object passed last may be an options object; it is kept
// beside its snapshot, with an object for the output values, so they can be copied back into it.
duk_ret_t CallExtension(duk_context* context)
{
    const duk_idx_t count = duk_get_top(context);
    const BoundExtension* extension = CurrentExtension(context);
    duk_idx_t outputs = -1;
    if (extension->takesOptions && count > 0 && ScriptValues::IsPlainObject(context, count - 1))
    {
        duk_dup(context, count - 1);
        duk_push_object(context);
        outputs = count + 1;
    }
    if (!ScriptValues::SnapshotArrays(context, count))
    {
        return duk_throw(context);
    }
    const duk_ret_t results = GuardedNative(context,
                                            [&]
                                            {
                                                DuktapeArguments arguments(context, count, outputs);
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
    const BoundExtension* extension = CurrentExtension(context);
    return GuardedNative(context,
                         [&]
                         {
                             DuktapeValueWriter result(context);
                             ExtensionCall::CreateOptions(*extension, result);
                             return 1;
                         });
}

ConsoleApplicationServices& CurrentApplication(duk_context* context)
{
    return *static_cast<ConsoleApplicationServices*>(CurrentFunctionPointer(context, ApplicationKey));
}

duk_ret_t Print(duk_context* context)
{
    ConsoleApplicationServices& application = CurrentApplication(context);
    const duk_idx_t count = duk_get_top(context);
    for (duk_idx_t index = 0; index < count; ++index)
    {
        duk_safe_to_string(context, index);
    }
    return GuardedNative(context,
                         [&]
                         {
                             std::vector<std::wstring> texts;
                             for (duk_idx_t index = 0; index < count; ++index)
                             {
                                 texts.push_back(ScriptWideString(context, index));
                             }
                             HostFunctions::Print(application, texts);
                             return 0;
                         });
}

duk_ret_t Help(duk_context* context)
{
    duk_safe_to_string(context, 0);
    return GuardedNative(context,
                         [&]
                         {
                             PushText(context, HostFunctions::Help(ScriptWideString(context, 0)));
                             return 1;
                         });
}

duk_ret_t Dump(duk_context* context)
{
    if (!ScriptValues::SnapshotArrays(context, 1))
    {
        return duk_throw(context);
    }
    return GuardedNative(context,
                         [&]
                         {
                             PushText(context, HostFunctions::Dump(ScriptValues::ToWeakValue(context, 0)));
                             return 1;
                         });
}

const char* const ThrowFileKey = "qdxThrowFile";
const char* const ThrowLineKey = "qdxThrowLine";

// Duktape.errThrow: a thrown value that is no object carries no location, so the innermost script
// function's file and line are kept for the report of an uncaught throw.
duk_ret_t RecordThrowLocation(duk_context* context)
{
    duk_set_top(context, 1);
    if (duk_is_object(context, 0))
    {
        return 1;
    }
    for (duk_int_t level = -2; level >= -16; --level)
    {
        duk_inspect_callstack_entry(context, level);
        if (duk_is_undefined(context, -1))
        {
            break;
        }
        duk_get_prop_string(context, -1, "function");
        if (duk_is_ecmascript_function(context, -1))
        {
            duk_push_global_stash(context);
            duk_get_prop_string(context, -2, "fileName");
            duk_put_prop_string(context, -2, ThrowFileKey);
            duk_get_prop_string(context, -3, "lineNumber");
            duk_put_prop_string(context, -2, ThrowLineKey);
            break;
        }
        duk_pop_2(context);
    }
    duk_set_top(context, 1);
    return 1;
}

ScriptBinding*& CurrentBinding()
{
    static ScriptBinding* current = nullptr;
    return current;
}

// Duktape.errCreate: the engine's own errors get the location of the innermost script function (in
// global code Duktape gives line 1), and a call of a command a module lacks is reported as such.
duk_ret_t ImproveEngineError(duk_context* context)
{
    duk_set_top(context, 1);
    if (!duk_is_error(context, 0) || CurrentBinding() == nullptr)
    {
        return 1;
    }
    duk_get_prop_string(context, 0, "message");
    duk_size_t length = 0;
    const char* message = duk_get_lstring(context, -1, &length);
    if (message == nullptr || length == 0)
    {
        duk_set_top(context, 1);
        return 1; // the binding's own errors, whose text and location are set after their creation
    }
    std::string fileName;
    int line = 0;
    for (duk_int_t level = -2; level >= -16 && fileName.empty(); --level)
    {
        duk_inspect_callstack_entry(context, level);
        if (duk_is_undefined(context, -1))
        {
            break;
        }
        duk_get_prop_string(context, -1, "function");
        if (duk_is_ecmascript_function(context, -1))
        {
            duk_get_prop_string(context, -1, "fileName");
            duk_size_t nameLength = 0;
            const char* name = duk_get_lstring(context, -1, &nameLength);
            fileName.assign(name != nullptr ? name : "", nameLength);
            duk_get_prop_string(context, -3, "lineNumber");
            line = duk_get_int(context, -1);
        }
        duk_set_top(context, 2);
    }
    if (fileName.empty())
    {
        duk_set_top(context, 1);
        return 1;
    }
    const std::string rewritten =
        CurrentBinding()->UnknownCommandMessage(std::string(message, length), fileName, line);
    if (!rewritten.empty())
    {
        PushScriptError(context, rewritten, std::string(), false);
        duk_replace(context, 0);
    }
    duk_set_top(context, 1);
    duk_push_string(context, "fileName");
    duk_push_lstring(context, fileName.data(), fileName.size());
    duk_def_prop(context, 0,
                 DUK_DEFPROP_HAVE_VALUE | DUK_DEFPROP_SET_WRITABLE | DUK_DEFPROP_SET_CONFIGURABLE);
    duk_push_string(context, "lineNumber");
    duk_push_int(context, line);
    duk_def_prop(context, 0,
                 DUK_DEFPROP_HAVE_VALUE | DUK_DEFPROP_SET_WRITABLE | DUK_DEFPROP_SET_CONFIGURABLE);
    return 1;
}

const char* const PrefixKey = DUK_HIDDEN_SYMBOL("qdxUnknownPrefix");
const char* const SuffixKey = DUK_HIDDEN_SYMBOL("qdxUnknownSuffix");

// The get trap of a strict enumeration object: [target key receiver]. Native, so that the error it
// throws carries the file and line of the script that read the name.
duk_ret_t StrictGet(duk_context* context)
{
    duk_dup(context, 1);
    duk_get_prop(context, 0);
    if (!duk_is_undefined(context, -1) || !duk_is_string(context, 1) || duk_is_symbol(context, 1))
    {
        return 1;
    }
    // Rarely reached: a name that reads as undefined, perhaps because it is there with that value.
    duk_dup(context, 1);
    const bool has = duk_has_prop(context, 0) != 0;
    duk_size_t length = 0;
    const char* key = duk_get_lstring(context, 1, &length);
    if (StrictEnumerations::ReadsThrough(WideFromScript(key, length), has))
    {
        return 1;
    }
    duk_push_current_function(context);
    duk_get_prop_string(context, -1, PrefixKey);
    duk_get_prop_string(context, -2, SuffixKey);
    return GuardedNative(context,
                         [&]() -> duk_ret_t
                         {
                             throw ExplainedError(ScriptWideString(context, -2) +
                                                      WideFromScript(key, length) +
                                                      ScriptWideString(context, -1),
                                                  std::wstring());
                         });
}

// A strict object in script strings: its path and the two parts of the unknown-name message.
struct ScriptObjectPath
{
    std::vector<std::string> path;
    std::string prefix;
    std::string suffix;
};

// Runs under duk_safe_call and creates no C++ object, so an error cannot skip a destructor.
duk_ret_t MakeStrict(duk_context* context, void* userData)
{
    const auto& objects = *static_cast<const std::vector<ScriptObjectPath>*>(userData);
    for (const ScriptObjectPath& object : objects)
    {
        duk_push_global_object(context);
        for (std::size_t i = 0; i + 1 < object.path.size() && duk_is_object(context, -1); ++i)
        {
            duk_get_prop_lstring(context, -1, object.path[i].data(), object.path[i].size());
            duk_remove(context, -2);
        }
        const std::string& name = object.path.back();
        if (duk_is_object(context, -1) && duk_get_prop_lstring(context, -1, name.data(), name.size()) &&
            duk_is_object(context, -1))
        {
            // [parent target]
            duk_push_object(context);
            duk_push_c_function(context, &StrictGet, 3);
            duk_push_lstring(context, object.prefix.data(), object.prefix.size());
            duk_put_prop_string(context, -2, PrefixKey);
            duk_push_lstring(context, object.suffix.data(), object.suffix.size());
            duk_put_prop_string(context, -2, SuffixKey);
            duk_put_prop_string(context, -2, "get");
            duk_push_proxy(context, 0);
            // Module objects are read-only properties, so the proxy is forced in.
            duk_push_lstring(context, name.data(), name.size());
            duk_insert(context, -2);
            duk_def_prop(context, -3, DUK_DEFPROP_HAVE_VALUE | DUK_DEFPROP_FORCE);
        }
        duk_set_top(context, 0);
    }
    return 0;
}

// Leaves the object at the end of the path on the stack, creating the missing ones.
void PushNamespace(duk_context* context, const std::vector<std::wstring>& path, std::size_t length)
{
    duk_push_global_object(context);
    for (std::size_t i = 0; i < length; ++i)
    {
        const std::string name = ScriptFromWide(path[i]);
        if (!duk_get_prop_lstring(context, -1, name.data(), name.size()) || !duk_is_object(context, -1))
        {
            duk_pop(context);
            duk_push_object(context);
            duk_push_lstring(context, name.data(), name.size());
            duk_dup(context, -2);
            duk_def_prop(context, -4, ReadOnlyValue);
        }
        duk_remove(context, -2);
    }
}

void DefineFunction(duk_context* context, const std::string& name, duk_c_function function,
                    duk_idx_t arguments, const char* key, const void* pointer)
{
    duk_push_lstring(context, name.data(), name.size());
    duk_push_c_function(context, function, arguments);
    duk_push_string(context, key);
    duk_push_pointer(context, const_cast<void*>(pointer));
    duk_def_prop(context, -3, DUK_DEFPROP_HAVE_VALUE);
    duk_push_string(context, "name");
    duk_push_lstring(context, name.data(), name.size());
    duk_def_prop(context, -3, DUK_DEFPROP_HAVE_VALUE | DUK_DEFPROP_FORCE);
    duk_def_prop(context, -3, ReadOnlyValue);
}

} // namespace

ScriptBinding::ScriptBinding(ScriptEngine& engine) : _engine(engine)
{
    Functions().clear();
    duk_context* context = engine.Context();
    ScriptValues::Install(context);
    duk_push_global_stash(context);
    duk_eval_string(context, CopyBackSource);
    duk_put_prop_string(context, -2, CopyBackKey);
    duk_pop(context);
    duk_get_global_string(context, "Duktape");
    duk_push_c_function(context, &RecordThrowLocation, 1);
    duk_put_prop_string(context, -2, "errThrow");
    duk_push_c_function(context, &ImproveEngineError, 1);
    duk_put_prop_string(context, -2, "errCreate");
    duk_pop(context);
    CurrentBinding() = this;
}

void ScriptBinding::RememberSource(const std::string& fileName, const std::string& source)
{
    _sources[fileName] = source;
}

std::string ScriptBinding::UnknownCommandMessage(const std::string& message, const std::string& fileName,
                                                 int line) const
{
    // The engine's text for a call of an absent property: undefined not callable (property 'x' of ...).
    static const std::string start = "undefined not callable (property '";
    const std::size_t end = message.find("' of ", start.size());
    const auto source = _sources.find(fileName);
    if (message.compare(0, start.size(), start) != 0 || end == std::string::npos ||
        source == _sources.end() || line <= 0)
    {
        return std::string();
    }
    const std::string name = message.substr(start.size(), end - start.size());
    std::size_t first = 0;
    for (int i = 1; i < line && first != std::string::npos; ++i)
    {
        first = source->second.find('\n', first);
        first = first == std::string::npos ? first : first + 1;
    }
    if (first == std::string::npos)
    {
        return std::string();
    }
    const std::string text = source->second.substr(first, source->second.find('\n', first) - first);
    // The dotted path written before ".name(" on that line, if it is a module's.
    const auto isPathCharacter = [](char c)
    { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '$' || c == '.'; };
    for (std::size_t at = text.find("." + name); at != std::string::npos; at = text.find("." + name, at + 1))
    {
        std::size_t after = at + 1 + name.size();
        while (after < text.size() && (text[after] == ' ' || text[after] == '\t'))
        {
            ++after;
        }
        std::size_t begin = at;
        while (begin > 0 && isPathCharacter(text[begin - 1]))
        {
            --begin;
        }
        const auto module = _modules.find(text.substr(begin, at - begin));
        if (after < text.size() && text[after] == '(' && module != _modules.end())
        {
            return ScriptFromWide(module->second.first + WideFromScript(name.data(), name.size()) +
                                  module->second.second);
        }
    }
    return std::string();
}

ScriptBinding::~ScriptBinding()
{
    Functions().clear();
    CurrentBinding() = nullptr;
}

void ScriptBinding::ForgetThrowLocation()
{
    duk_context* context = _engine.Context();
    duk_push_global_stash(context);
    duk_del_prop_string(context, -1, ThrowFileKey);
    duk_del_prop_string(context, -1, ThrowLineKey);
    duk_pop(context);
}

void ScriptBinding::AddThrowLocation(ScriptFailure& failure)
{
    if (!failure.fileName.empty())
    {
        return;
    }
    duk_context* context = _engine.Context();
    duk_push_global_stash(context);
    if (duk_get_prop_string(context, -1, ThrowFileKey) && duk_is_string(context, -1))
    {
        failure.fileName = duk_get_string(context, -1);
        duk_get_prop_string(context, -2, ThrowLineKey);
        failure.line = duk_get_int(context, -1);
        duk_pop(context);
    }
    duk_pop_2(context);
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
        if (Functions().size() < MaximumMagic)
        {
            Functions().push_back(&extension);
            duk_get_prop_lstring(context, -1, name.data(), name.size());
            duk_set_magic(context, -1, static_cast<duk_int_t>(Functions().size()));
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
    failure = ScriptEngine::FormatFailure(thrown);
    return false;
}

bool ScriptBinding::MakeObjectsStrict(const std::vector<StrictObject>& objects, std::string& failure)
{
    std::vector<ScriptObjectPath> strict;
    _modules.clear();
    for (const StrictObject& object : objects)
    {
        if (object.isModule)
        {
            // A proxy on every module would cost each call a trap; RewriteEngineError names the
            // module when a script calls a command it does not have.
            std::wstring path;
            for (const std::wstring& name : object.path)
            {
                path += (path.empty() ? L"" : L".") + name;
            }
            _modules[ScriptFromWide(path)] = {object.unknownPrefix, object.unknownSuffix};
            continue;
        }
        ScriptObjectPath entry{
            {}, ScriptFromWide(object.unknownPrefix), ScriptFromWide(object.unknownSuffix)};
        for (const std::wstring& name : object.path)
        {
            entry.path.push_back(ScriptFromWide(name));
        }
        strict.push_back(std::move(entry));
    }
    duk_context* context = _engine.Context();
    if (duk_safe_call(context, &MakeStrict, &strict, 0, 1) == DUK_EXEC_SUCCESS)
    {
        duk_pop(context);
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
    struct Pop
    {
        duk_context* context;
        ~Pop() { duk_pop(context); }
    } pop{context};
    visit(DuktapeValueReader(context, -1));
}

} // namespace QDXHost
