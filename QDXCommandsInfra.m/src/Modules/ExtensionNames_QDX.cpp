// ExtensionNames_QDX.cpp - The names under which scripts see commands and properties.
#include "ExtensionNames_QDX.h"

#include "CommandBase_QDX.h"
#include "Modules/ExtensionNameRule_QDX.h"

#include <stdexcept>
#include <utility>

namespace
{

// The classic locale's single-character mapping: only ASCII letters change.
char ToUpperAscii(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

char ToLowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

std::string QDXCommandsNamespace::Internal::ExtensionNameFrom(std::string name, bool isConstructor)
{
    name.front() = isConstructor ? ToUpperAscii(name.front()) : ToLowerAscii(name.front());
    return name;
}

std::string GetExtensionName(const CommandBase& command)
{
    std::string name = command.GetName();
    if (name.empty())
    {
        throw std::logic_error("empty string given as strong command name");
    }
    return QDXCommandsNamespace::Internal::ExtensionNameFrom(std::move(name), command.IsAConstructor());
}

std::string GetPropertyName(const std::string& name)
{
    std::string propertyName = name;
    if (propertyName.empty())
    {
        throw std::logic_error("empty string given as JS Property name");
    }
    propertyName.front() = ToUpperAscii(propertyName.front());
    return propertyName;
}
