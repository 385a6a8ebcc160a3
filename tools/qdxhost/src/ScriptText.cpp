// ScriptText.cpp - Wide library text to and from the engine's internal UTF-8 strings.
#include "ScriptText.h"

#include <cstdint>

using QDXHostKit::AppendUtf8;
using QDXHostKit::CombineSurrogates;
using QDXHostKit::IsHighSurrogate;
using QDXHostKit::IsLowSurrogate;
using QDXHostKit::ReplacementCharacter;

namespace QDXHost
{
namespace
{

// Decodes one sequence at position; malformed input yields U+FFFD and skips one byte.
char32_t DecodeOne(const unsigned char* text, std::size_t length, std::size_t& position)
{
    const unsigned char lead = text[position];
    std::size_t extra = 0;
    char32_t codePoint = 0;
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
    // The last byte needed is at position + extra, which must lie below length: E2 82 at the start
    // of a two-byte text needs index 2 and counts as cut off.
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
            // Only the lead byte is given up, so E2 41 42 yields U+FFFD and then A and B.
            ++position;
            return ReplacementCharacter;
        }
        // Each further byte adds six bits: E2 82 AC goes from 0x2 over 0x82 to 0x20AC. Surrogate
        // values pass too, ED A0 BD giving 0xD83D, which WideFromScript needs to join pairs.
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    position += extra + 1;
    return codePoint;
}

} // namespace

std::wstring WideFromScript(const char* text, std::size_t length)
{
    std::wstring out;
    // Each turn reads at least one byte and adds one character, so this is always enough room.
    out.reserve(length);
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    std::size_t position = 0;
    while (position < length)
    {
        char32_t codePoint = DecodeOne(bytes, length, position);
        if (IsHighSurrogate(codePoint) && position < length)
        {
            // The second decode moves only the lookahead, so what follows a lone high surrogate is
            // read again by the loop and not lost.
            std::size_t lookahead = position;
            const char32_t low = DecodeOne(bytes, length, lookahead);
            if (IsLowSurrogate(low))
            {
                codePoint = CombineSurrogates(codePoint, low);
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
        // A negative wchar_t becomes a value above 0x10FFFF here and so ends as U+FFFD.
        const auto codePoint = static_cast<char32_t>(static_cast<std::uint32_t>(character));
        if (codePoint > 0x10FFFF)
        {
            AppendUtf8(out, ReplacementCharacter);
        }
        else if (codePoint >= 0x10000)
        {
            // U+1F600 gives the offset 0xF600, whose upper bits 0x3D make 0xD83D and whose lower
            // ten bits 0x200 make 0xDE00.
            const char32_t offset = codePoint - 0x10000;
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

std::wstring WideFromUtf8(const std::string& text)
{
    return WideFromScript(text.data(), text.size());
}

} // namespace QDXHost
