// Utf16Text.cpp - Wide text to and from the 16-bit code units that script engines keep strings in.
#include "Utf16Text.h"

#include "Utf8Text.h"

#include <cstdint>

namespace QDXHostKit
{

std::u16string Utf16FromWide(const std::wstring& text)
{
    std::u16string units;
    units.reserve(text.size());
    for (const wchar_t character : text)
    {
        const auto codePoint = static_cast<char32_t>(static_cast<std::uint32_t>(character));
        if (codePoint > 0x10FFFF)
        {
            units += static_cast<char16_t>(ReplacementCharacter);
        }
        else if (codePoint >= 0x10000)
        {
            const char32_t offset = codePoint - 0x10000;
            units += static_cast<char16_t>(0xD800 + (offset >> 10));
            units += static_cast<char16_t>(0xDC00 + (offset & 0x3FF));
        }
        else
        {
            units += static_cast<char16_t>(codePoint);
        }
    }
    return units;
}

std::wstring WideFromUtf16(const char16_t* units, std::size_t length)
{
    std::wstring text;
    text.reserve(length);
    for (std::size_t i = 0; i < length; ++i)
    {
        char32_t codePoint = units[i];
        // Joined on a 16-bit wchar_t, the pair would lose its high bits.
        if (sizeof(wchar_t) > 2 && IsHighSurrogate(codePoint) && i + 1 < length &&
            IsLowSurrogate(units[i + 1]))
        {
            codePoint = CombineSurrogates(codePoint, units[++i]);
        }
        text += static_cast<wchar_t>(codePoint);
    }
    return text;
}

} // namespace QDXHostKit
