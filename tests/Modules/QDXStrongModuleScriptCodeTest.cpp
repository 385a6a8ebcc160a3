// QDXStrongModuleScriptCodeTest.cpp - The enumeration objects a module emits as start-up script code.
#include "ModuleFixture.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>

namespace ModulesTest
{
namespace
{

/// Registers an enumeration, without values or with values at the edges of what the text must carry,
/// and, when asked, one without a name.
template <bool Unnamed, bool Extremes = false> class EnumerationCommand : public CommandBase
{
public:
    EnumerationCommand()
    {
        // This name becomes the middle part of the emitted object, as in P.levels.levelValues.
        RegisterCommandInfo("levels", L"");
        RegisterProperty<int, QDXCommandsNamespace::IntType>(
            "level", L"", EMPTY_DETAILED_DESCRIPTION, In, Required,
            &SetMember<EnumerationCommand, int, &EnumerationCommand::_level>,
            &GetMember<EnumerationCommand, int, &EnumerationCommand::_level>, nullptr, nullptr);
        EnumInfo values("Level", L"");
        if (Extremes)
        {
            // The smallest and largest int check that no digit or sign is lost, and the bytes
            // above 0x7F check the widening of names. The letter t ends the first hex escape,
            // since it is not a hex digit.
            values.AddValue("\xE9t\xFF", std::numeric_limits<int>::min());
            values.AddValue("Max", std::numeric_limits<int>::max());
            values.AddValue("Zero", 0);
        }
        // Refers by name to the property registered above, and is called even when the enumeration
        // has no values.
        RegisterEnumeratedPropertyValues("level", values);
        if (Unnamed)
        {
            // Added straight to the reflection data, without a property, as a second enumeration
            // beside the valid one. Its empty name is what the script generator is expected to
            // refuse.
            GetReflectionInfo().RegisterEnumInfo(EnumInfo());
        }
    }

private:
    // Nothing has to run: the script code depends only on what the constructor registers.
    void RunImpl() override {}
    std::uint64_t SizeOfImpl() const override { return sizeof(EnumerationCommand); }

    int _level = 0;
};

TEST(QDXStrongModule, GetJSCodeToExecuteEmitsOneObjectPerEnumerationOfEveryCommand)
{
    const ModuleStateCheck check;
    ShapesTree tree;
    // Sphere sorts before box; both declare modeValues; names keep their case; -3 stays negative.
    EXPECT_EQ(tree.Shapes().GetJSCodeToExecute("App.Shapes"), L"App.Shapes.Sphere.modeValues = {\n"
                                                              L"\tSmooth : 0,\n"
                                                              L"\tRough : 1\n"
                                                              L"};\n"
                                                              L"App.Shapes.box.modeValues = {\n"
                                                              L"\tFast : 0,\n"
                                                              L"\tSlow : 1,\n"
                                                              L"\tExact : -3\n"
                                                              L"};\n");
    // The root's own map is empty, and so is its script code.
    EXPECT_EQ(tree.root.GetJSCodeToExecute("App"), L"");
}

TEST(QDXStrongModule, GetJSCodeToExecuteOfCommandsWithoutEnumerationsIsEmpty)
{
    const ModuleStateCheck check;
    QDXStrongModule module("ModulesTestRoot", L"", "", &InitializeNothing, nullptr);
    // Rotate has no enumerations and contributes no text, not even an empty object.
    module.Register(RotateCommand(), &Create<RotateCommand>);
    EXPECT_EQ(module.GetJSCodeToExecute("P"), L"");

    module.Register(EnumerationCommand<false>(), &Create<EnumerationCommand<false>>);
    // An enumeration without values still produces its object, with empty braces. Rotate remains
    // registered and adds nothing.
    EXPECT_EQ(module.GetJSCodeToExecute("P"), L"P.levels.levelValues = {\n};\n");
}

TEST(QDXStrongModule, GetJSCodeToExecuteWidensBytesAndWritesEveryValueInFull)
{
    const ModuleStateCheck check;
    QDXStrongModule module("ModulesTestRoot", L"", "", &InitializeNothing, nullptr);
    module.Register(EnumerationCommand<false, true>(), &Create<EnumerationCommand<false, true>>);
    // Bytes above 0x7F widen with sign extension, in the prefix as in the value names.
    EXPECT_EQ(module.GetJSCodeToExecute("\xC4pp"), L"\xFFC4pp.levels.levelValues = {\n"
                                                   L"\t\xFFE9t\xFFFF : -2147483648,\n"
                                                   L"\tMax : 2147483647,\n"
                                                   L"\tZero : 0\n"
                                                   L"};\n");
}

// Can be registered like a working construction function, but leaves the caller without a command
// to read enumerations from.
std::shared_ptr<CommandBase> NoCommand()
{
    return nullptr;
}

TEST(QDXStrongModule, GetJSCodeToExecuteFailsWholeForAnUnnamedEnumerationOrAMissingCommand)
{
    const ModuleStateCheck check;
    QDXStrongModule module("ModulesTestRoot", L"", "", &InitializeNothing, nullptr);
    module.Register(EnumerationCommand<true>(), &Create<EnumerationCommand<true>>);
    // The same command also has a valid enumeration, but the exception means that no partial
    // script is returned for it.
    EXPECT_EQ(MessageOf<std::logic_error>([&] { module.GetJSCodeToExecute("P"); }),
              "empty string given as enum name");

    // A separate module, so that the unnamed enumeration registered above cannot be the cause of
    // this failure.
    QDXStrongModule broken("ModulesTestOther", L"", "", &InitializeNothing, nullptr);
    broken.Register(BoxCommand(), &NoCommand);
    // Generating the script constructs each command through its registered function, so a null
    // result surfaces here with the same message as in ConstructCommand.
    EXPECT_EQ(MessageOf<std::logic_error>([&] { broken.GetJSCodeToExecute("P"); }),
              "Problem accessing construction function by name.");
}

} // namespace
} // namespace ModulesTest
