// NameRules_QDX.cpp - The forbidden characters of names and the message that rejects a name.
#include "TypedValues/NameRules_QDX.h"

#include "StrongTypeBase_QDX.h"

#include <stdexcept>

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
    static const std::string forbidden = " ~`!@#$%^&*()-+=[{]};:'\",<.>/?";
    return forbidden;
}

namespace
{

// Every command construction checks its names, so the test is a table lookup per character rather
// than a search per forbidden character.
struct ForbiddenCharacterTable
{
    bool forbidden[256] = {};

    ForbiddenCharacterTable()
    {
        for (char character : ForbiddenNameCharacters())
        {
            forbidden[static_cast<unsigned char>(character)] = true;
        }
    }
};

bool IsValidName(const std::string& name)
{
    static const ForbiddenCharacterTable table;
    for (char character : name)
    {
        if (table.forbidden[static_cast<unsigned char>(character)])
        {
            return false;
        }
    }
    return true;
}

} // namespace

const std::string& CheckedName(const std::string& name, const char* kind)
{
    if (!IsValidName(name))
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
