// NumberText_QDX.h - Locale-independent text of numbers and addresses for dumps.
#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <system_error>

namespace QDXCommandsNamespace
{
namespace Internal
{

/// "0x" and sixteen upper-case hexadecimal digits with leading zeros: what "0x%p" gives on the 64-bit
/// Windows run-time, written out so that every platform and character width agrees.
template <class CharT> void AppendAddressText(std::basic_string<CharT>& out, std::uint64_t address)
{
    static const char digits[] = "0123456789ABCDEF";
    out.push_back(static_cast<CharT>('0'));
    out.push_back(static_cast<CharT>('x'));
    for (int shift = 60; shift >= 0; shift -= 4)
    {
        out.push_back(static_cast<CharT>(digits[(address >> shift) & 0xFu]));
    }
}

template <class CharT> void AppendAddressText(std::basic_string<CharT>& out, const void* address)
{
    AppendAddressText(out, static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(address)));
}

/// Six significant digits in the general notation of the classic locale, whatever locale the process
/// has set. Not-a-number reads "nan" whatever its sign bit, which the run-times print differently.
template <class CharT> void AppendGeneralNumber(std::basic_string<CharT>& out, double value)
{
    if (std::isnan(value))
    {
        out.append({static_cast<CharT>('n'), static_cast<CharT>('a'), static_cast<CharT>('n')});
        return;
    }
    char buffer[32];
    const std::to_chars_result result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
    for (const char* character = buffer; character != result.ptr; ++character)
    {
        out.push_back(static_cast<CharT>(*character));
    }
}

} // namespace Internal
} // namespace QDXCommandsNamespace
