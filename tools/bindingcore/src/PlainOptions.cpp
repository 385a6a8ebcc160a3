// PlainOptions.cpp - A plain script object passed where a command takes an options object.
#include "PlainOptions.h"

#include "ExplainedError.h"
#include "ValueRules.h"

#include "ScriptTypeError.h"

#include "ByteWidening_QDX.h"
#include "CommandBase_QDX.h"
#include "CommandOptionsType_QDX.h"
#include "QDXStrongModule_QDX.h"

#include <stdexcept>
#include <string>

using QDXCommandsNamespace::CommandOptionsType;
using QDXCommandsNamespace::WidenBytes;

namespace QDXHost
{
namespace
{

std::shared_ptr<CommandBase> CommandOf(const WeakValue& options)
{
    std::shared_ptr<CommandBase> command;
    if (!CommandOptionsType::Get(options, command) || !command)
    {
        throw std::logic_error("An options object without its command.");
    }
    return command;
}

std::wstring OptionNames(const PropertyManager& properties)
{
    std::wstring names;
    for (auto property = properties.Begin(); property != properties.End(); ++property)
    {
        if (property->second.IsOptional())
        {
            names += (names.empty() ? L"" : L", ") + WidenBytes(property->first);
        }
    }
    return names.empty() ? L"none" : names;
}

[[noreturn]] void ThrowOptionError(const std::wstring& problem, const PropertyManager& properties)
{
    throw ExplainedError(problem + L"; its options are: " + OptionNames(properties) + L".", std::wstring());
}

} // namespace

std::shared_ptr<WeakValue> PlainOptions::From(const BoundExtension& extension,
                                              const ScriptValueReader& object)
{
    // Made without running the options companion, whose run would consume an announced expected
    // failure that belongs to the call.
    std::shared_ptr<WeakValue> options =
        CreateWeakValue(QDXStrongModule::CreateStrongCommandFromExtensionName(extension.fullName));
    PropertyManager& properties = CommandOf(*options)->GetReflectionInfo().GetProperties();
    object.VisitProperties(
        [&](const std::wstring& key, const ScriptValueReader& value)
        {
            auto property = properties.Begin();
            while (property != properties.End() &&
                   !(property->second.IsOptional() && WidenBytes(property->first) == key))
            {
                ++property;
            }
            if (property == properties.End())
            {
                ThrowOptionError(extension.fullName + L" has no option " + key, properties);
            }
            const std::shared_ptr<WeakValue> weak = ValueRules::ToWeakValue(value);
            if (!property->second.SetFrom(weak))
            {
                const std::string& type = weak->GetRootName();
                ThrowOptionError(L"The option " + key + L" of " + extension.fullName +
                                     L" cannot be set from a value of type " +
                                     (type.empty() ? std::wstring(L"undefined") : WidenBytes(type)),
                                 properties);
            }
        });
    return options;
}

void PlainOptions::CheckOutputs(const BoundExtension& extension, const WeakValue& options,
                                const ScriptArguments& arguments)
{
    const PropertyManager& properties = CommandOf(options)->GetReflectionInfo().GetProperties();
    for (auto property = properties.Begin(); property != properties.End(); ++property)
    {
        if (property->second.IsOptional() && property->second.IsOutOrInOut())
        {
            const std::wstring key = WidenBytes(property->first);
            if (!arguments.AcceptsWriteBack(key))
            {
                throw ExplainedError(L"The object passed as options to " + extension.fullName +
                                         L" cannot take its output " + key + L".",
                                     std::wstring(), true);
            }
        }
    }
}

void PlainOptions::CopyBack(const WeakValue& options, ScriptArguments& arguments)
{
    const PropertyManager& properties = CommandOf(options)->GetReflectionInfo().GetProperties();
    for (auto property = properties.Begin(); property != properties.End(); ++property)
    {
        if (property->second.IsOptional() && property->second.IsOutOrInOut())
        {
            std::shared_ptr<WeakValue> value;
            property->second.GetInto(value);
            arguments.WriteBack(WidenBytes(property->first), value);
        }
    }
}

} // namespace QDXHost
