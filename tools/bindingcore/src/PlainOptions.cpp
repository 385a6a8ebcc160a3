// PlainOptions.cpp - A plain script object passed where a command takes an options object.
#include "PlainOptions.h"

#include "ExplainedError.h"
#include "OptionsObject.h"

#include "ByteWidening_QDX.h"
#include "CommandBase_QDX.h"
#include "CommandOptionsType_QDX.h"
#include "QDXStrongModule_QDX.h"

#include <string>
#include <utility>

using QDXCommandsNamespace::WidenBytes;

namespace QDXHost
{

// Turns a plain script object into an options object and carries output options back to it. From
// creates a new command by the extension's full name and sets each property of the object on it,
// so the first bad key or value throws. CheckOutputs and CopyBack select the same properties,
// optional ones that are out or in-out, so a check made beforehand covers each key that is later
// written back.
std::shared_ptr<WeakValue> PlainOptions::From(const BoundExtension& extension,
                                              const ScriptValueReader& object)
{
    // Made without running the options companion, whose run would consume an announced expected
    // failure that belongs to the call.
    std::shared_ptr<WeakValue> options =
        CreateWeakValue(QDXStrongModule::CreateStrongCommandFromExtensionName(extension.fullName));
    // Refers into the command that options holds, so what is set through it is part of the object
    // returned.
    ReflectionInfo& info = OptionsObject::CommandOf(*options)->GetReflectionInfo();
    object.VisitProperties([&](const std::wstring& key, const ScriptValueReader& value)
                           { OptionsObject::Set(extension, info, key, value); });
    return options;
}

void PlainOptions::CheckOutputs(const BoundExtension& extension, const WeakValue& options,
                                const ScriptArguments& arguments)
{
    const PropertyManager& properties =
        std::as_const(OptionsObject::CommandOf(options)->GetReflectionInfo()).GetProperties();
    for (auto property = properties.Begin(); property != properties.End(); ++property)
    {
        if (property->second.IsOptional() && property->second.IsOutOrInOut())
        {
            const std::wstring key = WidenBytes(property->first);
            // Asked for each output option, whether or not the script's object named it; the first
            // one refused throws.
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
    const PropertyManager& properties =
        std::as_const(OptionsObject::CommandOf(options)->GetReflectionInfo()).GetProperties();
    for (auto property = properties.Begin(); property != properties.End(); ++property)
    {
        if (property->second.IsOptional() && property->second.IsOutOrInOut())
        {
            std::shared_ptr<WeakValue> value;
            // Reads the value the command's property has at this moment, so outputs are current
            // only once the command has run.
            property->second.GetInto(value);
            arguments.WriteBack(WidenBytes(property->first), value);
        }
    }
}

} // namespace QDXHost
