// ScriptTypeError.cpp - A failure that reaches the script as a TypeError rather than as an Error.
#include "ScriptTypeError.h"

namespace QDXHost
{

ScriptTypeError::~ScriptTypeError() = default;

} // namespace QDXHost
