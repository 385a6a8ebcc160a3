// NameRules_QDX.h - The forbidden characters of names and the message that rejects a name.
#pragma once

#include <string>

namespace QDXCommandsNamespace
{
namespace Internal
{

/// The 30 characters no name may contain, in the order in which messages list them.
const std::string& ForbiddenNameCharacters();

/// Throws std::invalid_argument when the name holds a forbidden character; kind names what is being
/// registered ("strong type ID String", "strong type method", ...). Returns the name otherwise, so that
/// constructors can check before they store anything.
const std::string& CheckedName(const std::string& name, const char* kind);

} // namespace Internal
} // namespace QDXCommandsNamespace
