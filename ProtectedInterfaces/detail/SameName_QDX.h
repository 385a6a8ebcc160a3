// SameName_QDX.h - Byte-wise equality of two short names, without a call.
#pragma once

#include <cstddef>
#include <string_view>

namespace QDXCommandsNamespace
{
namespace Detail
{

/// Names are a few bytes long: a loop reads them faster than a call to memcmp.
inline bool SameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
    {
        return false;
    }
    for (std::size_t index = 0; index < a.size(); ++index)
    {
        if (a[index] != b[index])
        {
            return false;
        }
    }
    return true;
}

} // namespace Detail
} // namespace QDXCommandsNamespace
