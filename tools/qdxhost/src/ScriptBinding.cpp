// ScriptBinding.cpp - The script namespace built from what extension registration delivers.
#include "ScriptBinding.h"

#include "ScriptErrors.h"
#include "ScriptText.h"
#include "ScriptValues.h"

#include "HostServices.h"

#include "ExtensionByName.h"

#include "CommandBase_QDX.h"
#include "Documentation/ByteWidening_QDX.h"
#include "QDXErrorManager_QDX.h"
#include "QDXStrongModule_QDX.h"
#include "SignatureMatchExplanation_QDX.h"
#include "StrongTypeBase_QDX.h"

#include <stdexcept>

using QDXCommandsNamespace::Internal::WidenBytes;

namespace QDXHost
{
namespace
{

const char* const ExtensionKey = DUK_HIDDEN_SYMBOL("qdxExtension");
const char* const ApplicationKey = DUK_HIDDEN_SYMBOL("qdxApplication");
const wchar_t* const OptionsConstructorName = L"createOptions";
constexpr duk_uint_t ReadOnlyValue = DUK_DEFPROP_HAVE_VALUE | DUK_DEFPROP_SET_ENUMERABLE |
                                     DUK_DEFPROP_CLEAR_WRITABLE | DUK_DEFPROP_SET_CONFIGURABLE;

void* CurrentFunctionPointer(duk_context* context, const char* key)
{
    duk_push_current_function(context);
    duk_get_prop_string(context, -1, key);
    void* pointer = duk_get_pointer(context, -1);
    duk_pop_2(context);
    return pointer;
}

// Library texts are 8-bit; they are widened byte by byte, as the library itself widens them.
std::string ScriptFromBytes(const char* text)
{
    return ScriptFromWide(WidenBytes(text));
}

std::string ScriptString(duk_context* context, duk_idx_t index)
{
    duk_size_t length = 0;
    const char* text = duk_get_lstring(context, index, &length);
    return text != nullptr ? std::string(text, length) : std::string();
}

// Rethrows a failed match with the reasons attached; any other failure passes unchanged.
[[noreturn]] void ThrowExplained(const std::invalid_argument& error, const BoundExtension& extension,
                                 const std::vector<std::shared_ptr<WeakValue>>& arguments)
{
    std::wstring details;
    try
    {
        const std::shared_ptr<CommandBase> command =
            QDXStrongModule::CreateStrongCommandFromExtensionName(extension.fullName);
        if (command)
        {
            details = ExplainSignatureMatch(command->GetReflectionInfo(), arguments, extension.fullName);
        }
    }
    catch (const std::exception&)
    {
        // Without an explanation the library's own message still stands.
    }
    if (details.empty())
    {
        throw;
    }
    throw ExplainedError(std::runtime_error(ScriptFromBytes(error.what())), ScriptFromWide(details));
}

// Reading the script values and matching them fail before the library's run can judge the command, so
// they are judged here: App.expectFailure covers them too. A failure that the run judged already finds
// the announcement gone and passes on.
bool PassesOn(const std::exception& error, const BoundExtension& extension)
{
    HostServices* services = HostServices::Current();
    return QDXErrorManager::HandleEfailEtrap(WidenBytes(error.what()), extension.extensionName, true,
                                             services != nullptr ? &services->Application() : nullptr);
}

duk_ret_t CallExtension(duk_context* context)
{
    const duk_idx_t count = duk_get_top(context);
    const auto* extension = static_cast<const BoundExtension*>(CurrentFunctionPointer(context, ExtensionKey));
    if (!ScriptValues::SnapshotArrays(context, count))
    {
        return duk_throw(context);
    }
    return GuardedNative(
        context,
        [&]
        {
            std::vector<std::shared_ptr<WeakValue>> arguments;
            arguments.reserve(static_cast<std::size_t>(count));
            std::shared_ptr<WeakValue> result;
            try
            {
                for (duk_idx_t index = 0; index < count; ++index)
                {
                    arguments.push_back(ScriptValues::ToWeakValue(context, index));
                }
                result =
                    QDXStrongModule::RunCommand(extension->moduleName, extension->extensionName, arguments);
            }
            catch (const std::exception& error)
            {
                if (!PassesOn(error, *extension))
                {
                    duk_push_undefined(context);
                    return 1;
                }
                const auto* mismatch = dynamic_cast<const std::invalid_argument*>(&error);
                if (mismatch != nullptr && dynamic_cast<const ScriptTypeError*>(&error) == nullptr)
                {
                    ThrowExplained(*mismatch, *extension, arguments);
                }
                throw;
            }
            ScriptValues::Push(context, result, extension->returnsValue);
            return 1;
        });
}

// The companion of an extension with optional properties: an options object of a fresh instance.
duk_ret_t CreateOptions(duk_context* context)
{
    const auto* extension = static_cast<const BoundExtension*>(CurrentFunctionPointer(context, ExtensionKey));
    return GuardedNative(context,
                         [&]
                         {
                             ScriptValues::Push(context, QDXHostKit::CreateOptionsObject(extension->fullName),
                                                false);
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
                             std::wstring line;
                             for (duk_idx_t index = 0; index < count; ++index)
                             {
                                 const std::string text = ScriptString(context, index);
                                 line += (index == 0 ? L"" : L" ") + WideFromScript(text.data(), text.size());
                             }
                             application.Print(line + L"\n");
                             return 0;
                         });
}

duk_ret_t Help(duk_context* context)
{
    duk_safe_to_string(context, 0);
    return GuardedNative(context,
                         [&]
                         {
                             const std::string name = ScriptString(context, 0);
                             const std::string text = ScriptFromWide(QDXStrongModule::FindExtensionHelpString(
                                 WideFromScript(name.data(), name.size())));
                             duk_push_lstring(context, text.data(), text.size());
                             return 1;
                         });
}

duk_ret_t Dump(duk_context* context)
{
    if (!ScriptValues::SnapshotArrays(context, 1))
    {
        return duk_throw(context);
    }
    return GuardedNative(
        context,
        [&]
        {
            std::shared_ptr<WeakValue> value = ScriptValues::ToWeakValue(context, 0);
            const auto* type =
                QDXCommandsNamespace::StrongTypeBase::GetInstanceFromName(value->GetRootName());
            if (value->HasNoType() || type == nullptr)
            {
                throw ScriptTypeError(
                    "App.dump needs a value of a strong type; " +
                    std::string(value->HasNoType() ? "undefined and null have" : "this value has") +
                    " none.");
            }
            const std::string text = ScriptFromWide(type->DumpUsingWeakValue(value));
            duk_push_lstring(context, text.data(), text.size());
            return 1;
        });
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
                    duk_idx_t arguments, const char* key, void* pointer)
{
    duk_push_lstring(context, name.data(), name.size());
    duk_push_c_function(context, function, arguments);
    duk_push_string(context, key);
    duk_push_pointer(context, pointer);
    duk_def_prop(context, -3, DUK_DEFPROP_HAVE_VALUE);
    duk_push_string(context, "name");
    duk_push_lstring(context, name.data(), name.size());
    duk_def_prop(context, -3, DUK_DEFPROP_HAVE_VALUE | DUK_DEFPROP_FORCE);
    duk_def_prop(context, -3, ReadOnlyValue);
}

} // namespace

ScriptBinding::ScriptBinding(duk_context* context, ConsoleApplicationServices& application)
    : _context(context), _application(application)
{
    ScriptValues::Install(context);
}

void ScriptBinding::Bind(const ExtensionInfo& info, const BoundExtension& extension)
{
    if (info.namePath.empty())
    {
        return;
    }
    const std::string name = ScriptFromWide(info.namePath.back());
    const bool isOptionsConstructor =
        info.namePath.size() >= 2 && info.namePath.back() == OptionsConstructorName && info.arguments.empty();
    PushNamespace(_context, info.namePath, info.namePath.size() - 1);
    if (!duk_has_prop_lstring(_context, -1, name.data(), name.size()))
    {
        _extensions.push_back(std::make_unique<BoundExtension>(extension));
        _extensions.back()->isOptionsConstructor = isOptionsConstructor;
        DefineFunction(_context, name, isOptionsConstructor ? &CreateOptions : &CallExtension, DUK_VARARGS,
                       ExtensionKey, _extensions.back().get());
    }
    duk_pop(_context);
}

void ScriptBinding::DefineHostFunctions()
{
    PushNamespace(_context, {L"App"}, 1);
    DefineFunction(_context, "print", &Print, DUK_VARARGS, ApplicationKey, &_application);
    DefineFunction(_context, "help", &Help, 1, ApplicationKey, &_application);
    DefineFunction(_context, "dump", &Dump, 1, ApplicationKey, &_application);
    duk_pop(_context);
}

} // namespace QDXHost
