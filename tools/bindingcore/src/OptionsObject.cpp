// OptionsObject.cpp - Setting an option of a command's options object by the name a script gives.
#include "OptionsObject.h"

#include "ExplainedError.h"
#include "ScriptTypeError.h"
#include "ValueRules.h"

#include "ByteWidening_QDX.h"
#include "CommandBase_QDX.h"
#include "CommandOptionsType_QDX.h"

#include <stdexcept>
#include <utility>

using QDXCommandsNamespace::CommandOptionsType;
using QDXCommandsNamespace::WidenBytes;

namespace QDXHost
{
namespace
{

// Sets one option of a command by the name a script writes, and answers a wrong key or an unfit
// value with an error that lists the options. The Set overload for an options object finds its
// command through CommandOf and passes on to the overload that takes the reflection record. Names
// are widened before they are compared or printed, since script keys are wide strings.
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

std::shared_ptr<CommandBase> OptionsObject::CommandOf(const WeakValue& options)
{
    std::shared_ptr<CommandBase> command;
    // A value that is not an options object and one whose command pointer is null end in the same
    // exception, so callers may dereference the result.
    if (!CommandOptionsType::Get(options, command) || !command)
    {
        throw std::logic_error("An options object without its command.");
    }
    return command;
}

void OptionsObject::Set(const BoundExtension& extension, ReflectionInfo& info, const std::wstring& key,
                        const ScriptValueReader& value)
{
    const PropertyManager& properties = std::as_const(info).GetProperties();
    auto property = properties.Begin();
    // Only optional properties match: the name of a required one runs to the end and is reported
    // as no option.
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
    if (!info.SetPropertyFrom(property->first, weak))
    {
        // An empty root name is shown as undefined, so the message still names a type.
        const std::string& type = weak->GetRootName();
        ThrowOptionError(L"The option " + key + L" of " + extension.fullName +
                             L" cannot be set from a value of type " +
                             (type.empty() ? std::wstring(L"undefined") : WidenBytes(type)),
                         properties);
    }
}

void OptionsObject::Set(const BoundExtension& extension, const std::shared_ptr<WeakValue>& options,
                        const std::wstring& key, const ScriptValueReader& value)
{
    // Has to come before CommandOf, which takes a reference and would need the pointer
    // dereferenced.
    if (!options)
    {
        throw ScriptTypeError("Not a value of a strong type.");
    }
    Set(extension, CommandOf(*options)->GetReflectionInfo(), key, value);
}

} // namespace QDXHost
