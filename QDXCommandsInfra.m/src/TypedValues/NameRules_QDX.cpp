// NameRules_QDX.cpp - The forbidden characters of names and the message that rejects a name.
#include "TypedValues/NameRules_QDX.h"

#include "StrongTypeBase_QDX.h"

#include <stdexcept>

// Checks names against a fixed set of forbidden characters and rejects bad ones with a message
// listing that set. An empty candidate passes.
bool IsAValidString(const std::string& candidate, const std::string& forbiddenCharacters)
{
    for (char character : forbiddenCharacters)
    {
        if (candidate.find(character) != std::string::npos)
        {
            return false;
        }
    }
    return true;
}

namespace QDXCommandsNamespace
{
namespace Internal
{

const std::string& ForbiddenNameCharacters()
{
    // The underscore is not in the set, so "my_type" passes while "my-type" is rejected.
    static const std::string forbidden = " ~`!@#$%^&*()-+=[{]};:'\",<.>/?";
    return forbidden;
}

// Returns the very reference it was given, so a constructor can check a name inside its member
// initializer.
const std::string& CheckedName(const std::string& name, const char* kind)
{
    if (!IsAValidString(name, ForbiddenNameCharacters()))
    {
        throw std::invalid_argument(
            std::string("You attempted to register the following ") + kind + " - \"" + name +
            "\" \nThe name of a " + kind +
            " should not have any spaces or any of the following special characters: " +
            ForbiddenNameCharacters() + "\n");
    }
    return name;
}

} // namespace Internal
} // namespace QDXCommandsNamespace
