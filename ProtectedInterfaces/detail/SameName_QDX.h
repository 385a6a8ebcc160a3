// SameName_QDX.h - Byte-wise equality and copies of short names, without a call.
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

/// Names are a few bytes long: words at a time, the last one overlapping, are faster than a call to memcmp.
QDX_ALWAYS_INLINE bool SameName(std::string_view a, std::string_view b)
{
    const std::size_t size = a.size();
    if (size != b.size())
    {
        return false;
    }
    if (size >= sizeof(std::uint64_t))
    {
        for (std::size_t index = 0; index + 8 < size; index += 8)
        {
            if (!SamePiece<std::uint64_t>(a.data() + index, b.data() + index))
            {
                return false;
            }
        }
        return SamePiece<std::uint64_t>(a.data() + size - 8, b.data() + size - 8);
    }
    if (size >= sizeof(std::uint32_t))
    {
        return SamePiece<std::uint32_t>(a.data(), b.data()) &&
               SamePiece<std::uint32_t>(a.data() + size - 4, b.data() + size - 4);
    }
    return size == 0 || (a[0] == b[0] && a[size / 2] == b[size / 2] && a[size - 1] == b[size - 1]);
}

/// Copies a name of at most 40 bytes in pieces that may overlap: a few moves, no loop for a known size.
QDX_ALWAYS_INLINE void CopyName(unsigned char* to, std::string_view name)
{
    const char* from = name.data();
    const std::size_t size = name.size();
    if (size >= sizeof(std::uint64_t))
    {
        for (std::size_t offset = 0; offset < 32 && offset + 8 < size; offset += 8)
        {
            std::memcpy(to + offset, from + offset, 8);
        }
        std::memcpy(to + size - 8, from + size - 8, 8);
    }
    else if (size >= sizeof(std::uint32_t))
    {
        std::memcpy(to, from, 4);
        std::memcpy(to + size - 4, from + size - 4, 4);
    }
    else if (size > 0)
    {
        to[0] = static_cast<unsigned char>(from[0]);
        to[size / 2] = static_cast<unsigned char>(from[size / 2]);
        to[size - 1] = static_cast<unsigned char>(from[size - 1]);
    }
}

} // namespace Detail
} // namespace QDXCommandsNamespace
