// SourceEncoding.h - Whether a script's source is UTF-8, and where it is not.
#pragma once

#include <string>

namespace QDXHost
{

class SourceEncoding
{
public:
    /// Empty for UTF-8 source, else the report "file:line: The script is not valid UTF-8: ..." with a
    /// line end, naming the first offending byte. Encoded surrogates pass, as engines with 16-bit
    /// strings write them.
    static std::string Problem(const std::string& source, const std::string& fileName);
};

} // namespace QDXHost
