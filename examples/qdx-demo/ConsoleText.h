// ConsoleText.h - Wide text as UTF-8 for the console, independent of the process locale.
#pragma once

#include <string>

namespace QDXDemo
{

/// Encodes each character as UTF-8; characters that are no Unicode scalar value become U+FFFD.
std::string ToUtf8(const std::wstring& text);

} // namespace QDXDemo
