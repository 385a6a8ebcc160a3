// ScriptRangeError.cpp - A failure that reaches the script as a RangeError: a value beyond a limit.
#include "ScriptRangeError.h"

namespace QDXHost
{

ScriptRangeError::~ScriptRangeError() = default;

} // namespace QDXHost
