// QDXStrongModuleScriptCode_QDX.cpp - Start-up script code of a module: its enumeration objects.
#include "QDXStrongModule_QDX.h"

#include "CommandBase_QDX.h"
#include "Documentation/ExactText_QDX.h"
#include "EnumInfo_QDX.h"
#include "ReflectionInfo_QDX.h"

#include <stdexcept>

namespace
{

using QDXCommandsNamespace::Internal::Put;
using QDXCommandsNamespace::Internal::PutDecimal;

// Produces script text that defines one object per enumeration of each extension registered in the
// module. The generator constructs each command in turn, checks its enumeration names and then
// lets the writer append that command's text. The writer is a template over its sink because the
// same code serves both to measure and to write, so it must give the same output on each run.
template <class Sink>
void WriteEnumerationObjects(Sink& sink, const std::string& prefix, const std::string& extensionName,
                             const ReflectionInfo& reflection)
{
    for (auto enumeration = reflection.BeginEnums(); enumeration != reflection.EndEnums(); ++enumeration)
    {
        sink.PutWidened(prefix);
        sink.Put(L'.');
        sink.PutWidened(extensionName);
        sink.Put(L'.');
        sink.PutWidened(enumeration->GetName());
        // Prefix P, extension Ext and enumeration Mode with Slow 0 and Fast 1 give "P.Ext.Mode =
        // {", then "Slow : 0," and "Fast : 1" on tabbed lines, then "};".
        Put(sink, L" = {");
        for (auto value = enumeration->Begin(); value != enumeration->End(); ++value)
        {
            // The separator goes before a value, not after it, so no comma trails the last one and
            // an enumeration without values still closes properly.
            if (value == enumeration->Begin())
            {
                Put(sink, L"\n\t");
            }
            else
            {
                Put(sink, L",\n\t");
            }
            sink.PutWidened(value->first);
            Put(sink, L" : ");
            PutDecimal(sink, value->second);
        }
        Put(sink, L"\n};\n");
    }
}

} // namespace

std::wstring QDXStrongModule::GetJSCodeToExecute(const std::string& prefix) const
{
    return GenerateEmittedJSEnumTypes(prefix);
}

std::wstring QDXStrongModule::GenerateEmittedJSEnumTypes(const std::string& prefix) const
{
    std::wstring code;
    for (const auto& extension : _extensions)
    {
        const std::shared_ptr<CommandBase> command = ConstructCommand(extension.first);
        const ReflectionInfo& reflection = command->GetReflectionInfo();
        for (auto enumeration = reflection.BeginEnums(); enumeration != reflection.EndEnums(); ++enumeration)
        {
            // Checked before any of this command's text is written, since an empty name would
            // leave "P.Ext. = {", which is not valid script. The throw also discards the text
            // gathered from earlier commands.
            if (enumeration->GetName().empty())
            {
                throw std::logic_error("empty string given as enum name");
            }
        }
        // Each command's objects are measured, then written widened into the room made for them.
        QDXCommandsNamespace::Internal::AppendExactly(
            code, [&](auto& sink) { WriteEnumerationObjects(sink, prefix, extension.first, reflection); });
    }
    return code;
}
