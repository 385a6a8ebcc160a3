// ExtensionByName.cpp - What a host makes of an extension known by its full name.
#include "ExtensionByName.h"

#include "CommandOptionsConstructor_QDX.h"
#include "QDXStrongModule_QDX.h"
#include "ReflectionInfoFormatter_QDX.h"

// Creates a fresh command from its full name and derives a result from it: either its reflection
// data formatted as a page, or the options object that a CommandOptionsConstructor returns around
// it.
std::wstring QDXHostKit::WikiPage(const std::wstring& fullExtensionName)
{
    const std::shared_ptr<CommandBase> command =
        QDXStrongModule::CreateStrongCommandFromExtensionName(fullExtensionName);
    return ReflectionInfoFormatter::GetDocwikiString(command->GetReflectionInfo(), fullExtensionName);
}

std::shared_ptr<WeakValue> QDXHostKit::CreateOptionsObject(const std::wstring& fullExtensionName)
{
    CommandOptionsConstructor companion(
        QDXStrongModule::CreateStrongCommandFromExtensionName(fullExtensionName));
    // Initialised with an empty argument list, then run; the return value is fetched only after
    // that.
    companion.InitializeFrom({});
    companion.Run(nullptr);
    return companion.GetWeakReturnValue();
}
