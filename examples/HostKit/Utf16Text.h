// Utf16Text.h - Wide text to and from the 16-bit code units that script engines keep strings in.
#pragma once

#include <cstddef>
#include <string>

namespace QDXHostKit
{

/// A character beyond U+FFFF becomes a surrogate pair, one beyond U+10FFFF becomes U+FFFD; a 16-bit
/// wchar_t (Windows) already holds code units, which stay as they are.
std::u16string Utf16FromWide(const std::wstring& text);

/// A 32-bit wchar_t gets one character for each surrogate pair, and an unpaired surrogate as it is; a
/// 16-bit one gets the code units as they are.
std::wstring WideFromUtf16(const char16_t* units, std::size_t length);

} // namespace QDXHostKit
