// SameName_QDX.h - Byte-wise equality of two short names, without a call.
#pragma once

#include "detail/AlwaysInline_QDX.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace QDXCommandsNamespace
{
namespace Detail
{

/// Names are a few bytes long: comparing them a word at a time is faster than a call to memcmp.
QDX_ALWAYS_INLINE bool SameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
    {
        return false;
    }
    std::size_t index = 0;
    for (; index + sizeof(std::uint64_t) <= a.size(); index += sizeof(std::uint64_t))
    {
        std::uint64_t x = 0;
        std::uint64_t y = 0;
        std::memcpy(&x, a.data() + index, sizeof x);
        std::memcpy(&y, b.data() + index, sizeof y);
        if (x != y)
        {
            return false;
        }
    }
    // The rest, shorter than a word, in at most three pieces.
    const std::size_t rest = a.size() - index;
    if ((rest & 4U) != 0)
    {
        std::uint32_t x = 0;
        std::uint32_t y = 0;
        std::memcpy(&x, a.data() + index, sizeof x);
        std::memcpy(&y, b.data() + index, sizeof y);
        if (x != y)
        {
            return false;
        }
        index += sizeof x;
    }
    if ((rest & 2U) != 0)
    {
        std::uint16_t x = 0;
        std::uint16_t y = 0;
        std::memcpy(&x, a.data() + index, sizeof x);
        std::memcpy(&y, b.data() + index, sizeof y);
        if (x != y)
        {
            return false;
        }
        index += sizeof x;
    }
    if ((rest & 1U) != 0 && a[index] != b[index])
    {
        return false;
    }
    return true;
}

} // namespace Detail
} // namespace QDXCommandsNamespace
