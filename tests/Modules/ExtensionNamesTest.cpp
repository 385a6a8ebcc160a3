// ExtensionNamesTest.cpp - The names under which scripts see commands and properties.
#include "ModuleFixture.h"

#include "ExtensionNames_QDX.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace ModulesTest
{
namespace
{

/// A command of a given name that is a constructor or not.
class NamedCommand : public CommandBase
{
public:
    // An empty name skips the registration, which leaves a command whose reflection info has no
    // name; the failure test below depends on that.
    NamedCommand(const std::string& name, bool constructor) : _constructor(constructor)
    {
        if (!name.empty())
        {
            RegisterCommandInfo(name, L"");
        }
    }

    // This answer decides the direction of the case change: upper case for a constructor, lower
    // case for other commands.
    bool IsAConstructor() const override { return _constructor; }

private:
    void RunImpl() override {}
    std::uint64_t SizeOfImpl() const override { return sizeof(NamedCommand); }

    bool _constructor;
};

TEST(ExtensionNames, GetExtensionNameAdjustsOnlyTheFirstAsciiLetter)
{
    // The rows cover letters that change, letters already in the right case, and first characters
    // that must stay. "bOX" as a constructor becomes "BOX", so the rest of the name is not
    // touched. The bytes E9 and C9 lie outside ASCII and must pass unchanged, whatever a locale
    // would make of them. The t after each leading escape is no hexadecimal digit and so ends the
    // escape.
    const struct
    {
        const char* name;
        bool constructor;
        const char* expected;
    } cases[] = {
        {"sphere", true, "Sphere"},
        {"Rotate", false, "rotate"},
        {"Sphere", true, "Sphere"},
        {"rotate", false, "rotate"},
        {"bOX", true, "BOX"},
        {"BOX", false, "bOX"},
        {"3d", true, "3d"},
        {"_x", false, "_x"},
        {"\xE9t\xE9", true, "\xE9t\xE9"},
        {"\xC9T\xC9", false, "\xC9T\xC9"},
    };
    for (const auto& c : cases)
    {
        // All rows share this one expectation, so the streamed name and kind identify the row that
        // failed.
        EXPECT_EQ(GetExtensionName(NamedCommand(c.name, c.constructor)), c.expected)
            << "for " << c.name << (c.constructor ? " (constructor)" : "");
    }
}

TEST(ExtensionNames, GetExtensionNameOfACommandWithoutNameFails)
{
    EXPECT_EQ(
        MessageOf<std::logic_error>([] { GetExtensionName(NamedCommand("", false)); }),
        "No command name registered in this reflection info.  Make sure your strong command has a call to "
        "RegisterReflectionInfo in the constructor");
}

TEST(ExtensionNames, GetPropertyNameUpperCasesTheFirstAsciiLetter)
{
    // There is no constructor flag here: a property name is raised whatever command it belongs to.
    const struct
    {
        const char* name;
        const char* expected;
    } cases[] = {
        {"radius", "Radius"}, {"Radius", "Radius"}, {"r", "R"},
        {"2nd", "2nd"},       {"xY", "XY"},         {"\xE9t\xE9", "\xE9t\xE9"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(GetPropertyName(c.name), c.expected) << "for " << c.name;
    }
    // An empty name has no first letter to adjust and is rejected, not returned as it is.
    EXPECT_EQ(MessageOf<std::logic_error>([] { GetPropertyName(""); }),
              "empty string given as JS Property name");
}

} // namespace
} // namespace ModulesTest
