// MemberAccessors_QDX.cpp - The message of a generated accessor handed a holder without its command.
#include "MemberAccessors_QDX.h"

#include <stdexcept>

void QDXCommandsNamespace::Detail::ThrowAccessorWithoutCommand()
{
    throw std::runtime_error("A property accessor was called without a command of its class.");
}
