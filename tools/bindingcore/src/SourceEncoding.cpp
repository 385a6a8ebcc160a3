// SourceEncoding.cpp - Whether a script's source is UTF-8, and where it is not.
#include "SourceEncoding.h"

#include <cstdio>

namespace QDXHost
{
namespace
{

// The number of continuation bytes a lead byte asks for, or -1 for a byte that cannot start one.
int ContinuationCount(unsigned char lead)
{
    if (lead < 0x80)
    {
        return 0;
    }
    // 0x80 to 0xBF are continuation bytes, and 0xC0 and 0xC1 could only start overlong forms of
    // ASCII, so all of these fall through to -1.
    if (lead >= 0xC2 && lead <= 0xDF)
    {
        return 1;
    }
    if (lead >= 0xE0 && lead <= 0xEF)
    {
        return 2;
    }
    // Lead bytes above 0xF4 would encode values beyond U+10FFFF.
    if (lead >= 0xF0 && lead <= 0xF4)
    {
        return 3;
    }
    return -1;
}

std::string Hex(unsigned char byte)
{
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", static_cast<unsigned>(byte));
    return text;
}

} // namespace

std::string SourceEncoding::Problem(const std::string& source, const std::string& fileName)
{
    int line = 1;
    for (std::size_t position = 0; position < source.size();)
    {
        const auto lead = static_cast<unsigned char>(source[position]);
        const int count = ContinuationCount(lead);
        std::string problem;
        if (count < 0)
        {
            problem = "byte " + Hex(lead) + " cannot start a character.";
        }
        for (int i = 1; problem.empty() && i <= count; ++i)
        {
            const std::size_t next = position + static_cast<std::size_t>(i);
            // The bounds test must come first, as it guards the index. A continuation byte has 10
            // as its top two bits; source that ends after E2 82 fails at i = 2.
            if (next >= source.size() || (static_cast<unsigned char>(source[next]) & 0xC0) != 0x80)
            {
                problem = "the character that byte " + Hex(lead) + " starts is cut short.";
            }
        }
        if (!problem.empty())
        {
            return fileName + ":" + std::to_string(line) + ": The script is not valid UTF-8: " + problem +
                   "\n";
        }
        line += lead == '\n' ? 1 : 0;
        // The count cannot be negative here, since that case has returned. E2 82 AC has count 2
        // and advances by three bytes, to the next lead byte.
        position += static_cast<std::size_t>(count) + 1;
    }
    return std::string();
}

} // namespace QDXHost
