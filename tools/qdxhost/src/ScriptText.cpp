// ScriptText.cpp - Wide library text to and from the engine's internal UTF-8 strings.
#include "ScriptText.h"

#include <cstdint>

namespace QDXHost
{
namespace
{

constexpr unsigned long ReplacementCharacter = 0xFFFD;

void AppendUtf8(std::string& out, unsigned long codePoint)
{
    if (codePoint < 0x80)
    {
        out += static_cast<char>(codePoint);
    }
    else if (codePoint < 0x800)
    {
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

// Decodes one sequence at position; malformed input yields U+FFFD and skips one byte.
unsigned long DecodeOne(const unsigned char* text, std::size_t length, std::size_t& position)
{
    const unsigned char lead = text[position];
    std::size_t extra = 0;
    unsigned long codePoint = 0;
    if (lead < 0x80)
    {
        ++position;
        return lead;
    }
    if ((lead & 0xE0) == 0xC0)
    {
        extra = 1;
        codePoint = lead & 0x1F;
    }
    else if ((lead & 0xF0) == 0xE0)
    {
        extra = 2;
        codePoint = lead & 0x0F;
    }
    else if ((lead & 0xF8) == 0xF0)
    {
        extra = 3;
        codePoint = lead & 0x07;
    }
    else
    {
        ++position;
        return ReplacementCharacter;
    }
    if (position + extra >= length)
    {
        ++position;
        return ReplacementCharacter;
    }
    for (std::size_t i = 1; i <= extra; ++i)
    {
        const unsigned char next = text[position + i];
        if ((next & 0xC0) != 0x80)
        {
            ++position;
            return ReplacementCharacter;
        }
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    position += extra + 1;
    return codePoint;
}

bool IsHighSurrogate(unsigned long codePoint)
{
    return codePoint >= 0xD800 && codePoint <= 0xDBFF;
}

bool IsLowSurrogate(unsigned long codePoint)
{
    return codePoint >= 0xDC00 && codePoint <= 0xDFFF;
}

} // namespace

std::wstring WideFromScript(const char* text, std::size_t length)
{
    std::wstring out;
    out.reserve(length);
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    std::size_t position = 0;
    while (position < length)
    {
        unsigned long codePoint = DecodeOne(bytes, length, position);
        if (IsHighSurrogate(codePoint) && position < length)
        {
            std::size_t lookahead = position;
            const unsigned long low = DecodeOne(bytes, length, lookahead);
            if (IsLowSurrogate(low))
            {
                codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (low - 0xDC00);
                position = lookahead;
            }
        }
        out += static_cast<wchar_t>(codePoint);
    }
    return out;
}

std::string ScriptFromWide(const std::wstring& text)
{
    std::string out;
    out.reserve(text.size());
    for (const wchar_t character : text)
    {
        const auto codePoint = static_cast<unsigned long>(static_cast<std::uint32_t>(character));
        if (codePoint > 0x10FFFF)
        {
            AppendUtf8(out, ReplacementCharacter);
        }
        else if (codePoint >= 0x10000)
        {
            const unsigned long offset = codePoint - 0x10000;
            AppendUtf8(out, 0xD800 + (offset >> 10));
            AppendUtf8(out, 0xDC00 + (offset & 0x3FF));
        }
        else
        {
            AppendUtf8(out, codePoint);
        }
    }
    return out;
}

std::string Utf8FromWide(const std::wstring& text)
{
    std::string out;
    out.reserve(text.size());
    for (const wchar_t character : text)
    {
        const auto codePoint = static_cast<unsigned long>(static_cast<std::uint32_t>(character));
        const bool encodable =
            codePoint <= 0x10FFFF && !IsHighSurrogate(codePoint) && !IsLowSurrogate(codePoint);
        AppendUtf8(out, encodable ? codePoint : ReplacementCharacter);
    }
    return out;
}

std::wstring WideFromUtf8(const std::string& text)
{
    return WideFromScript(text.data(), text.size());
}

} // namespace QDXHost
