// ExtensionNames_QDX.h - The names under which scripts see commands and properties.
#pragma once

#include "QDXExport_QDX.h"

#include <string>

class CommandBase;

/// The command's name with its first character upper-cased for a constructor command and lower-cased
/// otherwise (ASCII letters only); throws std::logic_error for an empty name.
QDX_API std::string GetExtensionName(const CommandBase& command);

/// The name with its first character upper-cased (ASCII letters only); throws std::logic_error for an
/// empty name.
QDX_API std::string GetPropertyName(const std::string& name);
