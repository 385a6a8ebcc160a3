// ValueTypeSupport_QDX.h - Compiled helpers behind the value type definitions: their messages.
#pragma once

#include "../QDXExport_QDX.h"

#include <string>

namespace QDXCommandsNamespace
{
namespace Detail
{

/// Throws std::logic_error "The property NAME of TYPE is read-only.".
[[noreturn]] QDX_API void ThrowReadOnlyProperty(const std::string& propertyName, const std::string& typeName);
/// Throws std::logic_error "The value type TYPE names no maker; add .Maker(name, description) to its
/// definition.".
[[noreturn]] QDX_API void ThrowNoMaker(const std::string& typeName);

} // namespace Detail
} // namespace QDXCommandsNamespace
