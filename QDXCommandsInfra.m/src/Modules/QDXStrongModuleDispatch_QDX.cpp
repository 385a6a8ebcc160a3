// QDXStrongModuleDispatch_QDX.cpp - Running a script call: module, fresh command, arguments, result.
#include "Foundation/HotPath_QDX.h"
#include "QDXStrongModule_QDX.h"

#include "ByteWidening_QDX.h"
#include "CommandBase_QDX.h"
#include "Commands/ExtensionSchemas_QDX.h"
#include "HostServices/RegisteredServiceSet_QDX.h"
#include "QDXServiceSetCollectionBase_QDX.h"
#include "ReflectionInfo_QDX.h"
#include "WeakValue_QDX.h"
#include "detail/AlwaysInline_QDX.h"

#include <stdexcept>

namespace
{

// Apart, so that constructing a command stays small enough to be inlined where it is called.
[[noreturn]] void ThrowNoCommand()
{
    throw std::logic_error("Problem accessing construction function by name.");
}

} // namespace

// The map holds plain pointers, so the returned reference is good only while the module itself
// lives; the lookup does nothing to keep it alive during the call.
QDX_HOT_PATH const QDXStrongModule& QDXStrongModule::ModuleToRun(const std::string& moduleName)
{
    const ModuleMap& modules = Modules();
    auto entry = modules.find(moduleName);
    if (entry == modules.end())
    {
        throw std::logic_error("Attempted to access non-existent module by name.");
    }
    if (entry->second == nullptr)
    {
        throw std::logic_error("Unable to look up module by name.");
    }
    return *entry->second;
}

// The iterator is dereferenced without a check, so it must point at an entry and never be end().
// Construction goes through _schemas, which Register creates, rather than by calling the stored
// function directly.
QDX_HOT_PATH QDX_ALWAYS_INLINE std::shared_ptr<CommandBase>
QDXStrongModule::Construct(ExtensionMap::const_iterator extension) const
{
    // A null function, which Register does not reject, yields no command either.
    std::shared_ptr<CommandBase> command =
        extension->second != nullptr ? _schemas->Construct(extension->second) : nullptr;
    if (!command)
    {
        ThrowNoCommand();
    }
    return command;
}

// A result leaves in one of two forms: as plain bytes with a type name, or as a WeakValue when the
// command has no plain form. The type name is cleared first, so a PlainResult reused from an
// earlier call does not carry its old name into the second form.
QDX_HOT_PATH QDX_ALWAYS_INLINE void QDXStrongModule::TakePlainResult(const CommandBase& command,
                                                                     PlainResult& result)
{
    const ReflectionInfo& reflection = command.GetReflectionInfo();
    result.typeName = nullptr;
    if (reflection.GetPlainReturnValue(result.bytes, result.typeName))
    {
        // Drops the object an earlier call may have left, so that only the plain form is filled.
        result.value.reset();
        return;
    }
    result.value = reflection.GetReturnValue();
}

// The order is fixed: arguments go in, the command runs, then out and in-out values go back into
// the same arguments. If either of the first two steps throws, the copy back is skipped.
QDX_HOT_PATH QDX_ALWAYS_INLINE void QDXStrongModule::RunToCompletion(CommandBase& command,
                                                                     Arguments& arguments)
{
    command.InitializeFrom(arguments);
    // Run finds the services itself; asking for them here too would only keep them alive longer.
    command.Run(nullptr);
    command.GetReflectionInfo().CopyOutAndInOutValuesInto(arguments);
}

// The command is held in a local until its return value has been read, because the reflection info
// is reached through it.
QDX_HOT_PATH QDX_ALWAYS_INLINE std::shared_ptr<WeakValue>
QDXStrongModule::RunCommandPriv(const std::string& commandName, Arguments& arguments) const
{
    const std::shared_ptr<CommandBase> command = ConstructCommand(commandName);
    RunToCompletion(*command, arguments);
    return command->GetReflectionInfo().GetReturnValue();
}

// The module is looked up before the command, so when both names are unknown the module is the one
// reported.
QDX_HOT_PATH std::shared_ptr<WeakValue> QDXStrongModule::RunCommand(const std::string& moduleName,
                                                                    const std::string& commandName,
                                                                    Arguments& arguments)
{
    return ModuleToRun(moduleName).RunCommandPriv(commandName, arguments);
}

// The result is written only after the command has run and its arguments are copied back, so an
// unknown name or a failing run leaves the caller's result as it was.
QDX_HOT_PATH void QDXStrongModule::RunCommandWithPlainResult(const std::string& moduleName,
                                                             const std::string& commandName,
                                                             Arguments& arguments, PlainResult& result)
{
    const std::shared_ptr<CommandBase> command = ModuleToRun(moduleName).ConstructCommand(commandName);
    RunToCompletion(*command, arguments);
    TakePlainResult(*command, result);
}

// Spares both name lookups for a caller that already holds the entry. The iterator must come from
// this module's extensions and still be valid.
QDX_HOT_PATH void QDXStrongModule::RunExtensionWithPlainResult(ExtensionMap::const_iterator extension,
                                                               Arguments& arguments,
                                                               PlainResult& result) const
{
    const std::shared_ptr<CommandBase> command = Construct(extension);
    RunToCompletion(*command, arguments);
    TakePlainResult(*command, result);
}

// An unregistered name fails here, while a registered name that yields no command fails in
// Construct with a different message, which tells the two cases apart.
QDX_HOT_PATH std::shared_ptr<CommandBase>
QDXStrongModule::ConstructCommand(const std::string& extensionName) const
{
    auto entry = _extensions.find(extensionName);
    if (entry == _extensions.end())
    {
        throw std::logic_error("Attempted to access non-existent construction function by name.");
    }
    return Construct(entry);
}

// The getter is asked again on every call and its answer replaces the held collection. Without a
// getter the collection from an earlier call is returned, or null if there was none. The member
// owns what is returned, so use the pointer at once and do not keep it across another call.
QDXServiceSetCollectionBase* QDXStrongModule::GetServiceSetCollection() const
{
    if (QDXServiceSetCollectionBase::ServiceSetCollectionGetFunction getter =
            QDXCommandsNamespace::Internal::ApplicationCollectionGetter().Get())
    {
        _serviceSetCollection = getter();
    }
    return _serviceSetCollection.get();
}

// The key is the dotted name built by RegisterCommandInfoWithApp, namespaces first, so an
// extension that was registered in a module but not yet announced is not found here.
std::shared_ptr<CommandBase>
QDXStrongModule::CreateStrongCommandFromExtensionName(const std::wstring& fullName)
{
    if (_pExtensionConstructFunctionMap == nullptr)
    {
        throw std::logic_error("Extension construct function map has not been initialized.");
    }
    auto entry = _pExtensionConstructFunctionMap->find(fullName);
    if (entry == _pExtensionConstructFunctionMap->end())
    {
        throw std::logic_error(QDXCommandsNamespace::NarrowToLowBytes(
            fullName + L" does not exist. We are not able to find this extension. Is the spelling correct?"));
    }
    // Through the module while it lives, so that the command shares the schema its calls share.
    const RegisteredConstruction& construction = entry->second;
    if (const auto schemas = construction.schemas.lock())
    {
        return schemas->Construct(construction.function);
    }
    // The map is dropped only when the last module leaves, so an entry can outlive its own module.
    // The weak reference then no longer locks and the stored function is called directly.
    return construction.function();
}
