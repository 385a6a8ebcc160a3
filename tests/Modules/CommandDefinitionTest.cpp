// CommandDefinitionTest.cpp - Commands made of a struct and one definition: calls, named values, signatures,
// options and the definitions the library refuses.
#include "ModuleFixture.h"

#include "CommandDefinition_QDX.h"
#include "StandardTypes_QDX.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace
{

// Defines commands as plain structs with a call operator, describes them with QDX_COMMAND, and
// calls them by name through a module to see that arguments reach the members and results come
// back. The fixture registers the sound commands in a module of its own; the definitions that must
// be refused stay out of it and are constructed directly in the last test. The counter here is
// shared by the tests of this process and shows whether the body of the watering command ran.
int waterings = 0;

struct Water
{
    int plants = 0;
    int mode = 0;
    int litres = 2;
    int used = 0;
    // Both results depend on the members set before the call: 3 plants with the default 2 litres
    // and mode 1 give used = 6 and the text "Hose 6". The check comes first, so a refused call
    // changes neither the counter nor used.
    std::wstring operator()()
    {
        if (plants < 0)
        {
            throw std::invalid_argument("A bed has no negative plants.");
        }
        ++waterings;
        used = litres * plants;
        return (mode == 0 ? L"Can " : L"Hose ") + std::to_wstring(used);
    }
};

struct Harvest
{
    int count = 0;
    std::wstring name;
    // Receives the index of the signature that the arguments fitted, and reads only the member
    // which that signature sets: 0 reads count, 1 reads name.
    std::wstring operator()(int signature) const
    {
        return std::to_wstring(signature) + L": " + (signature == 0 ? std::to_wstring(count) : name);
    }
};

struct Sweep
{
    void operator()() const {}
};

// Definitions that disagree with their struct, or give a name twice.
struct Unspoken
{
    int operator()() const { return 1; }
};
struct Overspoken
{
    void operator()() const {}
};
struct Repeated
{
    int mode = 0;
    void operator()() const {}
};

} // namespace

// The order of the chain matters: Detailed applies to the member named just before it, here mode.
// The labels of Enumerated number from 0, so "Can" is 0 and "Hose" is 1, the values that the call
// operator tests.
QDX_COMMAND(Water, "water", L"Waters a bed.")
    .Input<&Water::plants>("plants", L"How many plants.")
    .Input<&Water::mode>("mode", L"How.", Enumerated{"Can", "Hose"})
    .Detailed(L"A can gives each plant its litres, a hose as many again.")
    .Input<&Water::litres>("litres", L"Litres per plant.", Optional)
    .Option<&Water::used>("used", L"The litres used in all.", Out)
    .Returns(L"What was watered.");

// The position of a list in Signatures is the number passed to the call operator, so swapping the
// two lists would make the body read the wrong member.
QDX_COMMAND(Harvest, "harvest", L"Harvests plants.")
    .Input<&Harvest::count>("count", L"How many plants.")
    .Input<&Harvest::name>("name", L"A bed to harvest whole.")
    .Returns(L"What was harvested.")
    .Signatures({{"count"}, {"name"}});

QDX_COMMAND(Sweep, "sweep", L"Sweeps the path.");

// Constructing this command or either of the two below throws, so they must not be added to
// InitializeGarden, which would then fail for every test of the fixture.
QDX_COMMAND(Unspoken, "unspoken", L"Returns a value it does not describe.");
QDX_COMMAND(Overspoken, "overspoken", L"Describes a value it does not return.").Returns(L"Nothing.");
QDX_COMMAND(Repeated, "repeated", L"Names a value twice.")
    .Input<&Repeated::mode>("mode", L"How.", Enumerated{"Can", "Can"});

namespace ModulesTest
{
namespace
{

using QDXCommandsNamespace::DefinedCommand;
using QDXCommandsNamespace::IntType;
using QDXCommandsNamespace::WStringType;
using Arguments = QDXStrongModule::Arguments;

std::wstring TextOf(const std::shared_ptr<WeakValue>& value)
{
    std::wstring text;
    // EXPECT rather than ASSERT, since the fatal form can be used only in functions that return
    // void. A null value fails here without being dereferenced.
    EXPECT_TRUE(value && WStringType::Get(*value, text));
    return text;
}

std::shared_ptr<WeakValue> Int(int value)
{
    return IntType::CreateWeakValue(value);
}

void InitializeGarden(QDXStrongModule& module)
{
    QDXCommandsNamespace::RegisterCommands<Water, Harvest, Sweep>(module);
}

class CommandDefinitionTest : public ::testing::Test
{
protected:
    CommandDefinitionTest() { garden.Initialize(); }

    std::shared_ptr<WeakValue> Call(const std::string& command, Arguments arguments)
    {
        return QDXStrongModule::RunCommand("ModulesTestGarden", command, arguments);
    }

    // Declared before garden, so it is constructed first and destroyed last and encloses the
    // module's whole life.
    const ModuleStateCheck check;
    QDXStrongModule garden{"ModulesTestGarden", L"A garden.", "Garden", &InitializeGarden, nullptr};
};

TEST_F(CommandDefinitionTest, CallsSetTheStructRunItsCallOperatorAndReturnWhatItReturns)
{
    // Leaves out the optional litres, so the default applies: 3 plants at 2 litres make 6. The
    // next call passes 5 as the third argument and gets 15.
    EXPECT_EQ(TextOf(Call("water", {Int(3), Int(1)})), L"Hose 6");
    EXPECT_EQ(TextOf(Call("water", {Int(3), Int(0), Int(5)})), L"Can 15");
    EXPECT_TRUE(Call("sweep", {})->IsNull()) << "a command without result returns the null weak value";
    EXPECT_EQ(garden.ConstructCommand("sweep")->SizeOf(), sizeof(DefinedCommand<Sweep>));
}

TEST_F(CommandDefinitionTest, AnOutputOptionIsCopiedBackIntoTheOptionsObject)
{
    std::shared_ptr<CommandBase> options = garden.ConstructCommand("water");
    // The weak value carries the address of the shared pointer itself, not of the command, so
    // options must stay alive and in place during the call.
    void* data = &options;
    EXPECT_EQ(
        TextOf(Call("water", {Int(4), Int(0), std::make_shared<WeakValue>(data, "CommandOptions", false)})),
        L"Can 8");
    std::shared_ptr<WeakValue> used;
    // Reads the option from the object that the caller kept: 4 plants at 2 litres leave 8 in it.
    options->GetReflectionInfo().GetPropertyValue("used", used);
    int litres = 0;
    ASSERT_TRUE(used && IntType::Get(*used, litres));
    EXPECT_EQ(litres, 8);
}

TEST_F(CommandDefinitionTest, AValueOutsideItsEnumerationFailsBeforeTheBody)
{
    // Other tests raise the counter too, so the test compares it with its value before the call
    // instead of with a fixed number.
    const int before = waterings;
    EXPECT_EQ(MessageOf<std::invalid_argument>(
                  [&] {
                      Call("water", {Int(3), Int(7)});
                  }),
              "The value 7 of the property mode of water is none of modeValues: Can (0), Hose (1).");
    EXPECT_EQ(waterings, before);
}

TEST_F(CommandDefinitionTest, AFailingBodyFailsTheCallWithItsOwnError)
{
    EXPECT_EQ(MessageOf<std::invalid_argument>(
                  [&] {
                      Call("water", {Int(-1), Int(0)});
                  }),
              "A bed has no negative plants.");
}

TEST_F(CommandDefinitionTest, TheBodyIsToldWhichSignatureTheCallFitted)
{
    EXPECT_EQ(TextOf(Call("harvest", {Int(2)})), L"0: 2");
    EXPECT_EQ(TextOf(Call("harvest", {WStringType::CreateWeakValue(L"Roses")})), L"1: Roses");
    EXPECT_EQ(MessageOf<std::invalid_argument>(
                  [&] {
                      // Both signatures take one argument, so two arguments fit neither of them.
                      Call("harvest", {Int(2), Int(3)});
                  }),
              "The arguments passed in for harvest do not match any of the available signatures\n");
}

TEST(CommandDefinition, ADetailedDescriptionBelongsToTheMemberNamedBeforeIt)
{
    DefinedCommand<Water> water;
    PropertyManager& properties = water.GetReflectionInfo().GetProperties();
    EXPECT_EQ(properties.Find("mode")->second.GetDetailedDescription(),
              L"A can gives each plant its litres, a hose as many again.");
    EXPECT_EQ(properties.Find("plants")->second.GetDetailedDescription(), L"");
}

TEST(CommandDefinition, ADefinitionThatDisagreesWithItsStructFailsWhereTheCommandRegisters)
{
    // Construction happens inside each lambda, so the error appears when MessageOf runs it and not
    // while the table is built.
    const struct
    {
        std::function<void()> construct;
        const char* message;
    } cases[] = {
        {[] { DefinedCommand<Unspoken>(); },
         "The command unspoken returns a value: its definition gives it a text with .Returns(description)."},
        {[] { DefinedCommand<Overspoken>(); },
         "The command overspoken returns nothing, so its definition gives no .Returns."},
        {[] { DefinedCommand<Repeated>(); }, "Duplicate input value. THe input value must be unique"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(MessageOf<std::logic_error>(c.construct), c.message);
    }
}

} // namespace
} // namespace ModulesTest
