// Utf8Text.cpp - Wide text as UTF-8 for consoles and files, independent of the process locale.
#include "Utf8Text.h"

#include <cstddef>
#include <cstdint>

// Turns wide text into UTF-8 in two steps: Utf8FromWide works out the code point at each position,
// and AppendUtf8 writes it as one to four bytes. The check for what can be encoded sits in
// Utf8FromWide alone, so it has to come before the append.
void QDXHostKit::AppendUtf8(std::string& out, char32_t codePoint)
{
    if (codePoint < 0x80)
    {
        out += static_cast<char>(codePoint);
    }
    else if (codePoint < 0x800)
    {
        // U+00E9 splits into 3 and 0x29, which gives the bytes 0xC3 0xA9.
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
    else if (codePoint < 0x10000)
    {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
    else
    {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

std::string QDXHostKit::Utf8FromWide(const std::wstring& text)
{
    std::string out;
    // A lower bound: ASCII takes one byte per unit, while other text makes the string grow.
    out.reserve(text.size());
    for (std::size_t index = 0; index < text.size(); ++index)
    {
        // Through the unsigned type of the same width, so that a signed wchar_t never sign-extends.
        auto codePoint = static_cast<char32_t>(static_cast<std::uint32_t>(text[index]));
        // The length test keeps the look at the next unit in range; a high surrogate at the very
        // end stays unpaired.
        if (IsHighSurrogate(codePoint) && index + 1 < text.size())
        {
            const auto low = static_cast<char32_t>(static_cast<std::uint32_t>(text[index + 1]));
            if (IsLowSurrogate(low))
            {
                // 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
                codePoint = CombineSurrogates(codePoint, low);
                // The low half is used up; without this step it would come round again and add a
                // U+FFFD.
                ++index;
            }
        }
        const bool encodable =
            codePoint <= 0x10FFFF && !IsHighSurrogate(codePoint) && !IsLowSurrogate(codePoint);
        AppendUtf8(out, encodable ? codePoint : ReplacementCharacter);
    }
    return out;
}
