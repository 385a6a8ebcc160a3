// ValueTypeSupport_QDX.cpp - Compiled helpers behind the value type definitions: their messages.
#include "detail/ValueTypeSupport_QDX.h"

#include <stdexcept>

// Turns two misuses of a value type definition into std::logic_error exceptions whose text names
// the type concerned; neither function ever returns normally.
void QDXCommandsNamespace::Detail::ThrowReadOnlyProperty(const std::string& propertyName,
                                                         const std::string& typeName)
{
    throw std::logic_error("The property " + propertyName + " of " + typeName + " is read-only.");
}

// Throws unconditionally, so code after a call is never reached.
void QDXCommandsNamespace::Detail::ThrowNoMaker(const std::string& typeName)
{
    throw std::logic_error("The value type " + typeName +
                           " names no maker; add .Maker(name, description) to its definition.");
}
