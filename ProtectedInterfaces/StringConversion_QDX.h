// StringConversion_QDX.h - Conversion between 8-bit and wide text through the current locale.
#pragma once

#include "QDXExport_QDX.h"

#include <string>

/// Converts zero-terminated 8-bit text by the calling thread's character-type locale; in the classic
/// locale bytes map one to one to U+0000..U+00FF. Text the locale rejects gives an empty string.
/// The pointer must not be null.
QDX_API std::wstring ConvertFromCharToWString(const char* text);

/// Converts wide text by the current character-type locale. The result stops at the first zero
/// character, holds at most as many bytes as the text has characters, and ends before the first
/// character that the locale cannot represent or that would no longer fit.
QDX_API std::string ConvertFromWStringToString(const std::wstring& text);
