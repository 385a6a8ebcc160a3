// ConsoleText.h - Wide text as UTF-8 for the console, independent of the process locale.
#pragma once

#include <string>

namespace QDXDemo
{

/// Encodes the text as UTF-8; what is no Unicode character (an unpaired surrogate) becomes U+FFFD.
std::string ToUtf8(const std::wstring& text);

} // namespace QDXDemo
