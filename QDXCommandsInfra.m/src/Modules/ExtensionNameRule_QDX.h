// ExtensionNameRule_QDX.h - The extension name of a command name, for those who hold only the name.
#pragma once

#include <string>

namespace QDXCommandsNamespace
{
namespace Internal
{

/// The name with its first character upper-cased for a constructor command and lower-cased otherwise
/// (ASCII letters only); a non-empty name is expected.
std::string ExtensionNameFrom(std::string name, bool isConstructor);

} // namespace Internal
} // namespace QDXCommandsNamespace
