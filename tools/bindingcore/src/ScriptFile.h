// ScriptFile.h - The text of a script file as a host reads it.
#pragma once

#include <string>

namespace QDXHost
{

/// The whole file, or standard input for "-"; false with the system's reason when it cannot be read.
bool ReadScriptFile(const std::string& fileName, std::string& code, std::string& reason);

} // namespace QDXHost
