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

/// Whether the sizeof(Piece) bytes at a and b agree.
template <class Piece> QDX_ALWAYS_INLINE bool SamePiece(const char* a, const char* b)
{
    Piece x = 0;
    Piece y = 0;
    std::memcpy(&x, a, sizeof x);
    std::memcpy(&y, b, sizeof y);
    return x == y;
}

/// Names are a few bytes long: comparing them a word at a time, and the rest in at most three pieces,
/// is faster than a call to memcmp.
QDX_ALWAYS_INLINE bool SameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
    {
        return false;
    }
    std::size_t index = 0;
    for (; index + sizeof(std::uint64_t) <= a.size(); index += sizeof(std::uint64_t))
    {
        if (!SamePiece<std::uint64_t>(a.data() + index, b.data() + index))
        {
            return false;
        }
    }
    const std::size_t rest = a.size() - index;
    if ((rest & 4U) != 0)
    {
        if (!SamePiece<std::uint32_t>(a.data() + index, b.data() + index))
        {
            return false;
        }
        index += sizeof(std::uint32_t);
    }
    if ((rest & 2U) != 0)
    {
        if (!SamePiece<std::uint16_t>(a.data() + index, b.data() + index))
        {
            return false;
        }
        index += sizeof(std::uint16_t);
    }
    return (rest & 1U) == 0 || a[index] == b[index];
}

} // namespace Detail
} // namespace QDXCommandsNamespace
