// ExtensionSchemasTest.cpp - Commands built by a module's construction functions, which share the schema the
// module keeps for each function.
#include "ModuleFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace
{

using namespace ModulesTest;
using QDXCommandsNamespace::IntType;

// Constructs commands repeatedly through one module and checks that each gets the name, properties
// and arguments its own constructor registered, whatever was constructed before it. The command
// classes cover the hard cases: registrations that vary by flag, constructors that throw,
// subclasses sharing a registering base, and a constructor that builds another command. The
// fixture initializes the module before each test; the tests then construct by name, inspect the
// reflection record and mostly compare a computed result. The last test changes a record in place
// and reads it again.
std::shared_ptr<WeakValue> Int(int value)
{
    return IntType::CreateWeakValue(value);
}

int ResultOf(CommandBase& command, const std::vector<std::shared_ptr<WeakValue>>& arguments)
{
    command.InitializeFrom(arguments);
    int result = 0;
    IntType::Extract(*command.GetWeakReturnValue(), result);
    return result;
}

std::vector<std::string> PropertyNames(const CommandBase& command)
{
    // The lists expected below are in order of registration and also in alphabetical order, so
    // comparing them does not tell which of the two the iteration follows.
    std::vector<std::string> names;
    const PropertyManager& properties = command.GetReflectionInfo().GetProperties();
    for (auto entry = properties.Begin(); entry != properties.End(); ++entry)
    {
        names.push_back(entry->first);
    }
    return names;
}

/// Registers "start", and "step" only while withStep is set; a throwing construction fails after its
/// registrations: a class whose constructions differ from one to the next.
class VaryingCommand : public CommandBase
{
public:
    // Both flags are read by the constructor, so they must be set before a command is constructed.
    // Being static, they outlast a test, and the fixture's destructor clears them.
    static inline bool withStep = false;
    static inline bool failing = false;

    VaryingCommand()
    {
        RegisterCommandInfo("varying", L"Counts from a start.");
        RegisterMember<&VaryingCommand::_start>("start", L"Where to start.", In, Required);
        if (withStep)
        {
            RegisterMember<&VaryingCommand::_step>("step", L"How far.", In, Optional);
        }
        RegisterReturnMember<&VaryingCommand::_start>(L"The start.");
        // The argument list follows the flag as well, so that it names exactly the input
        // properties registered above.
        RegisterArgList(withStep ? ArgumentList{"start", "step"} : ArgumentList{"start"}, nullptr);
        // Throws last, when all registrations of this construction are already made: the hardest
        // point at which to abandon one.
        if (failing)
        {
            throw std::runtime_error("refused");
        }
    }

private:
    // Without a step argument the default 1 applies, so 4 gives 5; with a step of 3, 4 gives 7.
    // The result replaces the start value, which is also the return member.
    void RunImpl() override { _start += _step; }
    std::uint64_t SizeOfImpl() const override { return sizeof(VaryingCommand); }

    int _start = 0;
    int _step = 1;
};

/// A base that registers the name its subclass gives and one property; each subclass adds a property of
/// its own, so that the base's registrations come first in every construction.
class LayeredBase : public CommandBase
{
protected:
    explicit LayeredBase(const char* name)
    {
        RegisterCommandInfo(name, L"A layered command.");
        RegisterMember<&LayeredBase::_base>("base", L"The base value.", In, Required);
        RegisterReturnMember<&LayeredBase::_result>(L"The result.");
    }
    int _base = 0;
    int _result = 0;

private:
    std::uint64_t SizeOfImpl() const override { return sizeof(LayeredBase); }
};

// Factor picks the name in Names, so it must lie between 0 and 3. That name serves both as the
// command's name and as the name of its extra property, which makes a record mixed up between two
// subclasses visible in either place.
template <int Factor> class Layered : public LayeredBase
{
public:
    // Names is static, so it can be called here before the base and the members are constructed.
    Layered() : LayeredBase(Names()[Factor])
    {
        RegisterMember<&Layered::_extra>(Names()[Factor], L"The extra value.", In, Required);
        RegisterArgList(ArgumentList{"base", Names()[Factor]}, nullptr);
    }
    static const char* const* Names()
    {
        static const char* const names[] = {"zero", "one", "two", "three"};
        return names;
    }

private:
    // With base 10 and extra 2, a factor of 3 gives 10 + 3 * 2 = 16, so each factor yields a
    // different result for the same arguments.
    void RunImpl() override { _result = _base + Factor * _extra; }
    int _extra = 0;
};

/// Builds a command of another class in its constructor, as a command that prepares a helper might.
class NestingCommand : public CommandBase
{
public:
    NestingCommand()
    {
        // The helper is constructed and destroyed while this constructor is still running and
        // before its own registrations, so those must not end up in the helper's record, nor the
        // helper's in this one. Its name is kept as proof that it was registered properly.
        helperName = Layered<2>().GetName();
        RegisterCommandInfo("nesting", L"Builds a helper.");
        RegisterMember<&NestingCommand::_value>("value", L"The value.", In, Required);
        RegisterReturnMember<&NestingCommand::_value>(L"The value.");
        RegisterArgList(ArgumentList{"value"}, nullptr);
    }
    std::string helperName;

private:
    void RunImpl() override {}
    std::uint64_t SizeOfImpl() const override { return sizeof(NestingCommand); }
    int _value = 0;
};

void InitializeSchemasModule(QDXStrongModule& module)
{
    // Registration constructs a command too. Both flags are false at this point, so the module
    // first meets this class without its step property.
    module.Register(VaryingCommand(), &Create<VaryingCommand>);
    module.Register(Layered<1>(), &Create<Layered<1>>);
    module.Register(Layered<2>(), &Create<Layered<2>>);
    module.Register(Layered<3>(), &Create<Layered<3>>);
    module.Register(NestingCommand(), &Create<NestingCommand>);
}

class ExtensionSchemas : public ::testing::Test
{
protected:
    ExtensionSchemas() { _module.Initialize(); }
    ~ExtensionSchemas() override
    {
        // Runs even when an assertion ends the test early, so neither flag leaks into the next
        // test.
        VaryingCommand::withStep = false;
        VaryingCommand::failing = false;
    }

    QDXStrongModule& Module() { return _module; }

private:
    // Declared before the module, so it is constructed first and destroyed after the module is
    // gone.
    ModuleStateCheck _check;
    QDXStrongModule _module{"ModulesTestRoot", L"", "", &InitializeSchemasModule, nullptr};
};

TEST_F(ExtensionSchemas, ConstructionsThatRegisterOtherwiseThanTheLastOneGetTheirOwnRecords)
{
    // Alternating, so that most constructions meet the schema of one that registered otherwise; the
    // failing ones throw after all their registrations.
    struct Case
    {
        bool withStep;
        bool failing;
    };
    // The order matters more than the single cases: a step appears and disappears between
    // successes, a failure follows a success of the same shape in both forms, a success of the
    // other shape follows each failure, and the last two cases repeat one shape.
    const std::vector<Case> cases = {{false, false}, {true, false}, {true, true},   {false, false},
                                     {false, true},  {true, false}, {false, false}, {false, false}};
    for (const Case& c : cases)
    {
        const std::string context =
            std::string(c.withStep ? "with step" : "without step") + (c.failing ? ", failing" : "");
        VaryingCommand::withStep = c.withStep;
        VaryingCommand::failing = c.failing;
        if (c.failing)
        {
            EXPECT_EQ(MessageOf<std::runtime_error>([&] { Module().ConstructCommand("varying"); }), "refused")
                << context;
            // A failed construction gives no command to inspect; its effect would show in the next
            // case.
            continue;
        }
        const std::shared_ptr<CommandBase> command = Module().ConstructCommand("varying");
        const std::vector<std::string> expected =
            c.withStep ? std::vector<std::string>{"start", "step"} : std::vector<std::string>{"start"};
        EXPECT_EQ(PropertyNames(*command), expected) << context;
        EXPECT_EQ(command->GetReflectionInfo().ContainsOptionalProperties(), c.withStep) << context;
        std::vector<std::shared_ptr<WeakValue>> arguments = {Int(4)};
        if (c.withStep)
        {
            arguments.push_back(Int(3));
        }
        // Runs while the flags still hold this case's values, so a construction made by the call
        // registers the same properties as the arguments supply.
        const std::shared_ptr<WeakValue> result =
            QDXStrongModule::RunCommand("ModulesTestRoot", "varying", arguments);
        int value = 0;
        ASSERT_TRUE(IntType::Extract(*result, value)) << context;
        EXPECT_EQ(value, c.withStep ? 7 : 5) << context;
    }
}

TEST_F(ExtensionSchemas, SubclassesOfOneRegisteringBaseEachGetTheirOwnRecord)
{
    struct Case
    {
        const char* extension;
        int expected;
    };
    // 10 + factor * 2, each subclass after another.
    const std::vector<Case> cases = {{"one", 12}, {"two", 14}, {"three", 16}, {"two", 14}, {"one", 12}};
    for (const Case& c : cases)
    {
        // Constructed right after a sibling whose base made the same kind of registrations, so a
        // record taken over from that sibling would show the wrong name here.
        const std::shared_ptr<CommandBase> command = Module().ConstructCommand(c.extension);
        EXPECT_EQ(command->GetName(), c.extension);
        EXPECT_EQ(PropertyNames(*command), (std::vector<std::string>{"base", c.extension}));
        std::vector<std::shared_ptr<WeakValue>> arguments = {Int(10), Int(2)};
        int value = 0;
        ASSERT_TRUE(
            IntType::Extract(*QDXStrongModule::RunCommand("ModulesTestRoot", c.extension, arguments), value))
            << c.extension;
        EXPECT_EQ(value, c.expected) << c.extension;
    }
}

TEST_F(ExtensionSchemas, ACommandBuiltInsideAConstructorKeepsARecordOfItsOwn)
{
    // Repeated so that the later rounds construct the class after it has already been built
    // through the module.
    for (int construction = 0; construction < 3; ++construction)
    {
        const std::shared_ptr<CommandBase> command = Module().ConstructCommand("nesting");
        // The cast is valid because the module registers this name with the creation function of
        // NestingCommand.
        EXPECT_EQ(static_cast<NestingCommand&>(*command).helperName, "two");
        EXPECT_EQ(command->GetName(), "nesting");
        EXPECT_EQ(PropertyNames(*command), std::vector<std::string>{"value"});
        // The body is empty and the return member is the input itself, so 8 must come back
        // unchanged.
        EXPECT_EQ(ResultOf(*command, {Int(8)}), 8);
    }
}

TEST_F(ExtensionSchemas, PropertiesChangedThroughTheMutableFormAreSeenByLaterReads)
{
    const std::shared_ptr<CommandBase> command = Module().ConstructCommand("two");
    const std::shared_ptr<CommandBase> other = Module().ConstructCommand("three");
    // The test keeps this one reference throughout, so the later reads go through a record that
    // has already been used.
    ReflectionInfo& record = command->GetReflectionInfo();
    PropertyManager& properties = record.GetProperties();
    EXPECT_TRUE(record.SetPropertyFrom("two", Int(5)));
    // The property belongs to the other command, so its name must be unknown here until it is
    // added below.
    EXPECT_EQ(MessageOf<std::logic_error>([&] { record.SetPropertyFrom("three", Int(1)); }),
              "Non-existent property name (three) in argument list.");

    // A handle of another object, added after the record was read: later reads find it.
    properties.AddProperty(other->GetReflectionInfo().GetProperties().Find("three")->second);
    EXPECT_TRUE(record.SetPropertyFrom("three", Int(6)));
    std::shared_ptr<WeakValue> value;
    // Reads from the other command: the value 6 was set through this record but must land in the
    // object the handle came from.
    other->GetReflectionInfo().GetPropertyValue("three", value);
    int three = 0;
    ASSERT_TRUE(IntType::Extract(*value, three));
    EXPECT_EQ(three, 6);
    // Arguments go by position, base first, so the second one replaces the 5 set by name above
    // with 1.
    command->InitializeFrom({Int(10), Int(1)});
    record.GetPropertyValue("two", value);
    int two = 0;
    ASSERT_TRUE(IntType::Extract(*value, two));
    EXPECT_EQ(two, 1);
}

} // namespace
