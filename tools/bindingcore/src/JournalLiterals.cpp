// JournalLiterals.cpp - Script literals that give back exactly the value they were written from.
#include "JournalLiterals.h"

#include "Utf8Text.h"

#include <charconv>
#include <cmath>

namespace QDXHost
{
namespace
{

// Writes four hexadecimal digits from the highest down: 0x2028 gives 2, 0, 2, 8. Higher bits would
// be lost, so the unit must not exceed 0xFFFF.
void AppendEscape(std::wstring& out, char32_t unit)
{
    static const wchar_t digits[] = L"0123456789ABCDEF";
    out += L"\\u";
    for (int shift = 12; shift >= 0; shift -= 4)
    {
        out += digits[(unit >> shift) & 0xF];
    }
}

// A code point the literal holds as it is; the rest is escaped.
bool StandsAsItIs(char32_t codePoint)
{
    return codePoint >= 0x20 && codePoint != 0x7F && !(codePoint >= 0x80 && codePoint < 0xA0) &&
           codePoint != 0x2028 && codePoint != 0x2029 && codePoint != 0xFEFF &&
           !QDXHostKit::IsHighSurrogate(codePoint) && !QDXHostKit::IsLowSurrogate(codePoint) &&
           codePoint <= 0x10FFFF;
}

// The two-character escapes of the characters a literal cannot hold as they are and that have one.
const wchar_t* ShortEscape(char32_t unit)
{
    static const struct
    {
        char32_t unit;
        const wchar_t* escape;
    } escapes[] = {{U'"', L"\\\""}, {U'\\', L"\\\\"}, {U'\n', L"\\n"}, {U'\r', L"\\r"}, {U'\t', L"\\t"}};
    for (const auto& entry : escapes)
    {
        if (entry.unit == unit)
        {
            return entry.escape;
        }
    }
    return nullptr;
}

// ASCII only: a key with other letters is put in quotes, which is valid as well.
bool IsIdentifierCharacter(wchar_t character, bool first)
{
    return (character >= L'a' && character <= L'z') || (character >= L'A' && character <= L'Z') ||
           character == L'_' || character == L'$' || (!first && character >= L'0' && character <= L'9');
}

} // namespace

std::wstring JournalLiterals::Number(double value)
{
    if (std::isnan(value))
    {
        return L"NaN";
    }
    if (std::isinf(value))
    {
        return value < 0 ? L"-Infinity" : L"Infinity";
    }
    // Negative zero equals zero, so only its sign bit tells them apart; without this test the sign
    // would depend on the formatting below.
    if (value == 0)
    {
        return std::signbit(value) ? L"-0" : L"0";
    }
    char digits[32];
    // Without a precision, to_chars writes the shortest text that reads back as the same double:
    // 0.1 stays 0.1. Such a text has at most 24 characters, so the buffer is large enough.
    const std::to_chars_result written = std::to_chars(digits, digits + sizeof digits, value);
    return std::wstring(digits, written.ptr);
}

std::wstring JournalLiterals::Text(const std::wstring& value)
{
    std::wstring out = L"\"";
    for (std::size_t i = 0; i < value.size(); ++i)
    {
        const auto unit = static_cast<char32_t>(value[i]);
        // The bound is tested before the next unit is read, so a high surrogate at the very end
        // counts as unpaired and is escaped.
        const bool paired = QDXHostKit::IsHighSurrogate(unit) && i + 1 < value.size() &&
                            QDXHostKit::IsLowSurrogate(static_cast<char32_t>(value[i + 1]));
        if (const wchar_t* escape = ShortEscape(unit))
        {
            out += escape;
            continue;
        }
        if (paired)
        {
            // Kept as the pair it is; the file's UTF-8 joins it.
            out += value[i];
            // Steps over the low half, which would otherwise be escaped as a lone surrogate in the
            // next round.
            out += value[++i];
        }
        else if (StandsAsItIs(unit))
        {
            out += value[i];
        }
        else
        {
            // A unit above 0xFFFF gets here only when it is no valid code point. Four digits
            // cannot hold it, so the replacement character is written.
            AppendEscape(out, unit > 0xFFFF ? QDXHostKit::ReplacementCharacter : unit);
        }
    }
    return out + L"\"";
}

std::wstring JournalLiterals::Key(const std::wstring& key)
{
    for (std::size_t i = 0; i < key.size(); ++i)
    {
        // Digits are refused only in first place: a1 stays bare, 1a is quoted.
        if (!IsIdentifierCharacter(key[i], i == 0))
        {
            return Text(key);
        }
    }
    // The loop finds nothing wrong with an empty key, but a bare empty name is no valid property,
    // so it is quoted.
    return key.empty() ? Text(key) : key;
}

} // namespace QDXHost
