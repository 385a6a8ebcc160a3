// ScriptTypeError.h - A failure that reaches the script as a TypeError rather than as an Error.
#pragma once

#include <stdexcept>

namespace QDXHost
{

/// Derived from invalid_argument so that the host judges it like a failed match, but it is never
/// explained as one.
class ScriptTypeError : public std::invalid_argument
{
public:
    using std::invalid_argument::invalid_argument;
    ~ScriptTypeError() override;
};

} // namespace QDXHost
