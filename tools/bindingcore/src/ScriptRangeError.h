// ScriptRangeError.h - A failure that reaches the script as a RangeError: a value beyond a limit.
#pragma once

#include <stdexcept>

namespace QDXHost
{

class ScriptRangeError : public std::range_error
{
public:
    using std::range_error::range_error;
    ~ScriptRangeError() override;
};

} // namespace QDXHost
