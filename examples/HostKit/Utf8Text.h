// Utf8Text.h - Wide text as UTF-8 for consoles and files, independent of the process locale.
#pragma once

#include <string>

namespace QDXHostKit
{

/// What stands for a code point that has no encoding.
constexpr char32_t ReplacementCharacter = 0xFFFD;

constexpr bool IsHighSurrogate(char32_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

constexpr bool IsLowSurrogate(char32_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

/// The code point that a high and a low surrogate stand for together.
constexpr char32_t CombineSurrogates(char32_t high, char32_t low)
{
    return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
}

/// Appends the sequence of one value up to U+1FFFFF as it is; a surrogate is encoded like any other
/// value, as script engines that keep 16-bit code units need it.
void AppendUtf8(std::string& out, char32_t codePoint);

/// Surrogate pairs are joined, so that a 16-bit wchar_t (Windows) and a 32-bit one give the same
/// bytes; what is no character (an unpaired surrogate, a value beyond U+10FFFF) becomes U+FFFD.
std::string Utf8FromWide(const std::wstring& text);

} // namespace QDXHostKit
