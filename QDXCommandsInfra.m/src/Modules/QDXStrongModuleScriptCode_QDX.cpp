// QDXStrongModuleScriptCode_QDX.cpp - Start-up script code of a module: its enumeration objects.
#include "QDXStrongModule_QDX.h"

#include "ByteWidening_QDX.h"
#include "CommandBase_QDX.h"
#include "EnumInfo_QDX.h"
#include "ReflectionInfo_QDX.h"

#include <stdexcept>

std::wstring QDXStrongModule::GetJSCodeToExecute(const std::string& prefix) const
{
    return GenerateEmittedJSEnumTypes(prefix);
}

std::wstring QDXStrongModule::GenerateEmittedJSEnumTypes(const std::string& prefix) const
{
    std::string code;
    code.reserve(64 * _extensions.size());
    for (const auto& extension : _extensions)
    {
        const std::shared_ptr<CommandBase> command = ConstructCommand(extension.first);
        const ReflectionInfo& reflection = command->GetReflectionInfo();
        for (auto enumeration = reflection.BeginEnums(); enumeration != reflection.EndEnums(); ++enumeration)
        {
            const std::string enumerationName = enumeration->GetName();
            if (enumerationName.empty())
            {
                throw std::logic_error("empty string given as enum name");
            }
            code += prefix;
            code += '.';
            code += extension.first;
            code += '.';
            code += enumerationName;
            code += " = {";
            const char* separator = "\n";
            for (auto value = enumeration->Begin(); value != enumeration->End(); ++value)
            {
                code += separator;
                separator = ",\n";
                code += '\t';
                code += value->first;
                code += " : ";
                code += std::to_string(value->second);
            }
            code += "\n};\n";
        }
    }
    return QDXCommandsNamespace::WidenBytes(code);
}
