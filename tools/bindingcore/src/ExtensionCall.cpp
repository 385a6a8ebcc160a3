// ExtensionCall.cpp - One script call of an extension: arguments in, the library's run, the result out.
#include "ExtensionCall.h"

#include "CallScratch.h"
#include "ExplainedError.h"
#include "HostServices.h"
#include "HotPath.h"
#include "Journal.h"
#include "PlainOptions.h"
#include "ScriptTypeError.h"
#include "UnexpectedSuccess.h"
#include "ValueRules.h"

#include "ExpectFailureCommand.h"
#include "ExtensionByName.h"

#include "ByteWidening_QDX.h"
#include "CommandBase_QDX.h"
#include "QDXErrorManager_QDX.h"
#include "QDXStrongModule_QDX.h"
#include "SignatureMatchExplanation_QDX.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using QDXCommandsNamespace::WidenBytes;

namespace QDXHost
{
namespace
{

using Arguments = std::vector<std::shared_ptr<WeakValue>>;

// Why the arguments fit no signature or several; empty when that cannot be said.
std::wstring Explanation(const BoundExtension& extension, const Arguments& arguments)
{
    try
    {
        const std::shared_ptr<CommandBase> command =
            QDXStrongModule::CreateStrongCommandFromExtensionName(extension.fullName);
        return command ? ExplainSignatureMatch(command->GetReflectionInfo(), arguments, extension.fullName)
                       : std::wstring();
    }
    catch (const std::exception&)
    {
        // Without an explanation the library's own message still stands.
        return std::wstring();
    }
}

// The line that shows an announcement beside the failure it did not match; empty when nothing was
// announced or the command did not fail (the library's report of an unexpected success says it all).
std::wstring MismatchLine(const std::vector<std::wstring>& announced, const std::wstring& failure)
{
    if (announced.empty() || IsUnexpectedSuccess(failure))
    {
        return std::wstring();
    }
    std::wstring messages;
    for (const std::wstring& message : announced)
    {
        messages += (messages.empty() ? L"\"" : L"\" or \"") + message;
    }
    const bool endsInLineFeed = !failure.empty() && failure.back() == L'\n';
    return L"App.expectFailure announced " + messages + L"\", but the command failed with \"" +
           failure.substr(0, failure.size() - (endsInLineFeed ? 1 : 0)) + L"\"\n";
}

// The library's text of a failed match names the command as it registered; the script is told the
// name it called, as the details do, and without the line feed that ends the library's text.
std::wstring ScriptMessage(std::wstring message, const BoundExtension& extension)
{
    static const std::wstring opening = L"The arguments passed in for ";
    const std::wstring name = WidenBytes(extension.commandName);
    if (message.compare(0, opening.size(), opening) == 0 &&
        message.compare(opening.size(), name.size() + 1, name + L" ") == 0)
    {
        message.replace(opening.size(), name.size(), extension.fullName);
    }
    if (!message.empty() && message.back() == L'\n')
    {
        message.pop_back();
    }
    return message;
}

// Rethrows a failure that passes on with what the script is told beside the message: why a match
// failed, and the announcement the failure did not match. Any other failure passes unchanged.
[[noreturn]] void ThrowReported(const std::exception& error, const BoundExtension& extension,
                                const Arguments& arguments, std::size_t count,
                                const std::vector<std::wstring>& announced)
{
    const auto* explained = dynamic_cast<const ExplainedError*>(&error);
    const bool isTypeError = explained != nullptr ? explained->IsTypeError()
                                                  : dynamic_cast<const ScriptTypeError*>(&error) != nullptr;
    const std::wstring message =
        explained != nullptr ? explained->LibraryMessage() : WidenBytes(error.what());
    std::wstring details = explained != nullptr ? explained->Details() : std::wstring();
    if (explained == nullptr && !isTypeError && dynamic_cast<const std::invalid_argument*>(&error) != nullptr)
    {
        details = Explanation(extension, arguments);
    }
    else if (explained == nullptr && isTypeError && arguments.size() < count)
    {
        // A value refused while the arguments were read: those read so far tell which one it was.
        details = L"Argument " + std::to_wstring(arguments.size() + 1) + L" of " + extension.fullName +
                  L" is refused.\n";
    }
    const std::wstring mismatch = MismatchLine(announced, message);
    std::wstring shown = ScriptMessage(explained != nullptr ? explained->Message() : message, extension);
    if (details.empty() && mismatch.empty() && shown == message)
    {
        throw;
    }
    throw ExplainedError(std::move(shown), details + mismatch, isTypeError, message);
}

// Reading the script values and matching them fail before the library's run can judge the command, so
// they are judged here: App.expectFailure covers them too. A failure that the run judged already finds
// the announcement gone and passes on.
bool PassesOn(const std::exception& error, const BoundExtension& extension)
{
    HostServices* services = HostServices::Current();
    return QDXErrorManager::HandleEfailEtrap(WidenBytes(error.what()), extension.commandName, true,
                                             services != nullptr ? &services->Application() : nullptr);
}

// Every argument but a boolean or a number: through the adapter's reader. A plain object passed last
// to a command with options becomes its options object, which is also kept in plainOptions. Out of
// line, so that the loop over scalar arguments stays small.
[[gnu::noinline]] void PassValue(const BoundExtension& extension, const ScriptArguments& script,
                                 std::size_t index, Arguments& arguments,
                                 std::shared_ptr<WeakValue>& plainOptions)
{
    const ScriptValueReader& argument = script.Argument(index);
    if (index + 1 == script.Count() && extension.takesOptions && argument.Kind() == ScriptKind::Object &&
        !argument.Held())
    {
        plainOptions = PlainOptions::From(extension, argument);
        arguments.push_back(plainOptions);
        return;
    }
    arguments.push_back(ValueRules::ToWeakValue(argument));
}

// Trailing undefined arguments are absent ones, as far as some signature can do without them; in a
// place every signature requires, undefined reads as the type reads it.
QDXHOST_HOT_PATH std::size_t PresentCount(const BoundExtension& extension, const ScriptArguments& script)
{
    std::size_t count = script.Count();
    while (count > extension.fewestArguments &&
           script.Scalar(count - 1).kind == ScalarArgument::Kind::Neither &&
           script.Argument(count - 1).Kind() == ScriptKind::Undefined)
    {
        --count;
    }
    return count;
}

} // namespace

QDXHOST_HOT_PATH void ExtensionCall::Call(const BoundExtension& extension, ScriptArguments& script,
                                          ScriptValueWriter& result)
{
    if (Journal* journal = Journal::Active())
    {
        journal->Record(extension, script, result); // calls back here with the journal suspended
        return;
    }
    const std::vector<std::wstring> announced = QDXHostKit::ExpectFailureCommand::TakeAnnounced();
    const std::size_t count = PresentCount(extension, script);
    CallScratch scratch(count);
    Arguments& arguments = scratch.Values();
    QDXStrongModule::PlainResult value;
    std::shared_ptr<WeakValue> plainOptions;
    try
    {
        for (std::size_t index = 0; index < count; ++index)
        {
            const ScalarArgument scalar = script.Scalar(index);
            if (scalar.kind != ScalarArgument::Kind::Neither)
            {
                arguments.push_back(ValueRules::ToWeakValue(scalar, scratch.Slot(index)));
            }
            else
            {
                PassValue(extension, script, index, arguments, plainOptions);
            }
        }
        if (plainOptions)
        {
            PlainOptions::CheckOutputs(extension, *plainOptions, script);
        }
        extension.module->RunExtensionWithPlainResult(extension.entry, arguments, value);
    }
    catch (const std::exception& error)
    {
        if (!PassesOn(error, extension))
        {
            result.Undefined();
            return;
        }
        ThrowReported(error, extension, arguments, count, announced);
    }
    if (plainOptions)
    {
        PlainOptions::CopyBack(*plainOptions, script);
    }
    ValueRules::Write(value, extension.returnsValue, result);
}

void ExtensionCall::CreateOptions(const BoundExtension& extension, ScriptValueWriter& result)
{
    const std::shared_ptr<WeakValue> options = QDXHostKit::CreateOptionsObject(extension.fullName);
    result.Options(extension, options, ValueRules::WrappedPropertyNames(options));
}

} // namespace QDXHost
