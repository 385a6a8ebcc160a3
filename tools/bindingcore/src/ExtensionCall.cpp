// ExtensionCall.cpp - One script call of an extension: arguments in, the library's run, the result out.
#include "ExtensionCall.h"

#include "ExplainedError.h"
#include "HostServices.h"
#include "PlainOptions.h"
#include "ScriptTypeError.h"
#include "ValueRules.h"

#include "ExtensionByName.h"

#include "CommandBase_QDX.h"
#include "Documentation/ByteWidening_QDX.h"
#include "QDXErrorManager_QDX.h"
#include "QDXStrongModule_QDX.h"
#include "SignatureMatchExplanation_QDX.h"

#include <stdexcept>
#include <vector>

using QDXCommandsNamespace::Internal::WidenBytes;

namespace QDXHost
{
namespace
{

using Arguments = std::vector<std::shared_ptr<WeakValue>>;

// Rethrows a failed match with the reasons attached; any other failure passes unchanged.
[[noreturn]] void ThrowExplained(const std::invalid_argument& error, const BoundExtension& extension,
                                 const Arguments& arguments)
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
    throw ExplainedError(WidenBytes(error.what()), details);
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

} // namespace

void ExtensionCall::Call(const BoundExtension& extension, ScriptArguments& script, ScriptValueWriter& result)
{
    const std::size_t count = script.Count();
    Arguments arguments;
    arguments.reserve(count);
    std::shared_ptr<WeakValue> value;
    std::shared_ptr<WeakValue> plainOptions;
    try
    {
        for (std::size_t index = 0; index < count; ++index)
        {
            const ScriptValueReader& argument = script.Argument(index);
            if (index + 1 == count && extension.takesOptions && argument.Kind() == ScriptKind::Object &&
                !argument.Held())
            {
                plainOptions = PlainOptions::From(extension, argument);
                arguments.push_back(plainOptions);
            }
            else
            {
                arguments.push_back(ValueRules::ToWeakValue(argument));
            }
        }
        value = QDXStrongModule::RunCommand(extension.moduleName, extension.extensionName, arguments);
    }
    catch (const std::exception& error)
    {
        if (!PassesOn(error, extension))
        {
            result.Undefined();
            return;
        }
        const auto* mismatch = dynamic_cast<const std::invalid_argument*>(&error);
        if (mismatch != nullptr && dynamic_cast<const ScriptTypeError*>(&error) == nullptr)
        {
            ThrowExplained(*mismatch, extension, arguments);
        }
        throw;
    }
    if (plainOptions)
    {
        PlainOptions::CopyBack(*plainOptions, script);
    }
    ValueRules::Write(value, extension.returnsValue, result);
}

void ExtensionCall::CreateOptions(const BoundExtension& extension, ScriptValueWriter& result)
{
    ValueRules::Write(QDXHostKit::CreateOptionsObject(extension.fullName), false, result);
}

} // namespace QDXHost
