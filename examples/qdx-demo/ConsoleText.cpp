// ConsoleText.cpp - Wide text as UTF-8 for the console, independent of the process locale.
#include "ConsoleText.h"

#include <cstddef>

namespace
{

void AppendUtf8(std::string& out, char32_t character)
{
    if (character < 0x80)
    {
        out += static_cast<char>(character);
    }
    else if (character < 0x800)
    {
        out += static_cast<char>(0xC0 | (character >> 6));
        out += static_cast<char>(0x80 | (character & 0x3F));
    }
    else if (character < 0x10000)
    {
        out += static_cast<char>(0xE0 | (character >> 12));
        out += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (character & 0x3F));
    }
    else
    {
        out += static_cast<char>(0xF0 | (character >> 18));
        out += static_cast<char>(0x80 | ((character >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (character & 0x3F));
    }
}

} // namespace

// A 16-bit wchar_t (Windows) holds characters beyond U+FFFF as surrogate pairs; a 32-bit one holds
// them whole. Either way an unpaired surrogate is no character.
std::string QDXDemo::ToUtf8(const std::wstring& text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t index = 0; index < text.size(); ++index)
    {
        auto character = static_cast<char32_t>(text[index]);
        if (character >= 0xD800 && character <= 0xDBFF && index + 1 < text.size())
        {
            const auto low = static_cast<char32_t>(text[index + 1]);
            if (low >= 0xDC00 && low <= 0xDFFF)
            {
                character = 0x10000 + ((character - 0xD800) << 10) + (low - 0xDC00);
                ++index;
            }
        }
        const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
        AppendUtf8(out, surrogate || character > 0x10FFFF ? char32_t(0xFFFD) : character);
    }
    return out;
}
