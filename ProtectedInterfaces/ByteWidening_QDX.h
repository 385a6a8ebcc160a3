// ByteWidening_QDX.h - Byte-by-byte widening and low-byte narrowing of text, as the library does it.
#pragma once

#include <cstdint>
#include <string>

namespace QDXCommandsNamespace
{

/// The one way the library turns bytes (names, error texts, dump lines) into wide text. A host that builds
/// wide text from the same bytes uses it too, so that both agree on every byte.
/// Bytes widen with 16-bit sign extension: 0x00..0x7F stay, 0x80..0xFF become U+FF80..U+FFFF, on every
/// platform whatever the width of wchar_t.
inline wchar_t WidenByte(char byte)
{
    return static_cast<wchar_t>(
        static_cast<std::uint16_t>(static_cast<std::int16_t>(static_cast<signed char>(byte))));
}

/// The inverse of WidenByte: keeps the low byte of the character.
inline char NarrowToLowByte(wchar_t character)
{
    return static_cast<char>(static_cast<unsigned char>(static_cast<std::uint32_t>(character) & 0xFFu));
}

/// Appends every byte of text to target, widened.
inline void AppendWidenedBytes(std::wstring& target, const std::string& text)
{
    target.reserve(target.size() + text.size());
    for (char byte : text)
    {
        target.push_back(WidenByte(byte));
    }
}

/// Every byte of text, widened.
inline std::wstring WidenBytes(const std::string& text)
{
    std::wstring wide;
    AppendWidenedBytes(wide, text);
    return wide;
}

/// The low byte of every character of text: undoes WidenBytes.
inline std::string NarrowToLowBytes(const std::wstring& text)
{
    std::string narrow;
    narrow.reserve(text.size());
    for (wchar_t character : text)
    {
        narrow.push_back(NarrowToLowByte(character));
    }
    return narrow;
}

} // namespace QDXCommandsNamespace
