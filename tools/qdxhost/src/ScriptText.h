// ScriptText.h - Wide library text to and from the engine's internal UTF-8 strings.
#pragma once

#include "Utf8Text.h"

#include <cstddef>
#include <string>

namespace QDXHost
{

/// Script strings are sequences of 16-bit code units; Duktape keeps them as extended UTF-8 in which a
/// surrogate pair is two 3-byte sequences. A wide string holds one code point per character, so pairs
/// are joined when reading and split when writing.
std::wstring WideFromScript(const char* text, std::size_t length);
std::string ScriptFromWide(const std::wstring& text);

/// UTF-8 for the console and for files; code points that have no encoding become U+FFFD.
using QDXHostKit::Utf8FromWide;
std::wstring WideFromUtf8(const std::string& text);

} // namespace QDXHost
