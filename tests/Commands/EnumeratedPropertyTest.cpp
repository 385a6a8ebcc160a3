// EnumeratedPropertyTest.cpp - Named values given with a property's registration, and the signature a call
// fitted.
#include "CommandsTestSupport.h"

#include "CommandBase_QDX.h"
#include "EnumInfo_QDX.h"
#include "QDXStrongModule_QDX.h"
#include "ReflectionInfo_QDX.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace
{

using namespace QDXTesting;

// Checks that values named at a property's registration are published in the command's record and
// enforced when a call supplies its arguments. Two commands register the same unit and mode
// values, one together with the members and one through EnumInfo, and their published enumerations
// are compared. The first command is then registered with a module, where each call builds a new
// object, hands it arguments through InitializeFrom and, if that succeeds, runs it. The unit
// numbers 0, 10 and 1000 differ from their list positions, so a mix-up of value and index would
// show.
enum class Unit
{
    Millimetre = 0,
    Centimetre = 10,
    Metre = 1000
};

/// Fits (length, [unit]) or (label); the unit's values come from a C++ enum, the mode's from names.
class MeasureCommand : public CommandBase
{
public:
    MeasureCommand()
    {
        RegisterCommandInfo("measure", L"Measures a length.");
        RegisterMember<&MeasureCommand::_length>("length", L"The length.", In, Required);
        RegisterMember<&MeasureCommand::_unit>("unit", L"The unit.", In, Optional,
                                               Enumerated{{"Millimetre", Unit::Millimetre},
                                                          {"Centimetre", Unit::Centimetre},
                                                          {"Metre", Unit::Metre}});
        // Names given without numbers count from zero in list order, so Fast is 0, Exact is 1 and
        // Draft is 2. Reordering them changes the published values.
        RegisterOptionMember<&MeasureCommand::_mode>("mode", L"How to measure.",
                                                     Enumerated{"Fast", "Exact", "Draft"});
        RegisterMember<&MeasureCommand::_label>("label", L"A length by its name.", In, Required);
        RegisterReturnMember<&MeasureCommand::_result>(L"The length in millimetres.");
        // Signatures are numbered in the order of these calls: this list is 0 and the label list
        // below is 1. The test cases depend on that order.
        RegisterArgList({"length", "unit"});
        // Checked is attached to this list alone, so a call that fits length and unit leaves
        // converted false.
        RegisterArgList({"label"}, &Checked);
    }

    using CommandBase::GetMatchedSignature;
    int runs = 0;
    // Starts at -2 because -1 already means that no signature was matched; the body overwrites it
    // when it runs.
    int signature = -2;
    bool converted = false;

private:
    static void Checked(CommandBase* command) { static_cast<MeasureCommand*>(command)->converted = true; }
    void RunImpl() override
    {
        ++runs;
        signature = GetMatchedSignature();
        // Zero is both Millimetre and the initial value of an omitted unit, so it counts as a
        // factor of 1. A length of 2 gives 2 without a unit and 2000 with unit 1000.
        _result = _length * (_unit == 0 ? 1 : _unit);
    }

    int _length = 0;
    int _unit = 0;
    int _mode = 0;
    std::wstring _label;
    int _result = 0;
};

/// The same values, published the long way.
class MeasureLongForm : public CommandBase
{
public:
    MeasureLongForm()
    {
        RegisterCommandInfo("measure", L"Measures a length.");
        RegisterMember<&MeasureLongForm::_unit>("unit", L"The unit.", In, Optional);
        RegisterMember<&MeasureLongForm::_mode>("mode", L"How to measure.", In, Optional);
        // The name and description given here are not what gets published: the test expects the
        // name unitValues, formed from the property's name, and an empty description. The unnamed
        // EnumInfo below becomes modeValues in the same way.
        EnumInfo units("Units", L"Lengths.");
        units.AddValue("Millimetre", 0);
        units.AddValue("Centimetre", 10);
        units.AddValue("Metre", 1000);
        RegisterEnumeratedPropertyValues("unit", units);
        EnumInfo modes;
        modes.AddValue("Fast", 0);
        modes.AddValue("Exact", 1);
        modes.AddValue("Draft", 2);
        RegisterEnumeratedPropertyValues("mode", modes);
    }

private:
    void RunImpl() override {}

    int _unit = 0;
    int _mode = 0;
};

using Pairs = std::vector<std::pair<std::string, std::vector<EnumInfo::Value>>>;

// Copies names and values out of the record in its own order, so the result can outlive a
// temporary command and the comparison also notices a changed order.
Pairs EnumerationsOf(const CommandBase& command)
{
    Pairs pairs;
    const ReflectionInfo& info = command.GetReflectionInfo();
    for (auto enumeration = info.BeginEnums(); enumeration != info.EndEnums(); ++enumeration)
    {
        EXPECT_EQ(enumeration->GetDescription(), L"");
        pairs.emplace_back(enumeration->GetName(),
                           std::vector<EnumInfo::Value>(enumeration->Begin(), enumeration->End()));
    }
    return pairs;
}

std::shared_ptr<CommandBase> CreateMeasure()
{
    return std::make_shared<MeasureCommand>();
}

// Gives the module a sample command together with the function that builds the later ones.
void InitializeMeasures(QDXStrongModule& module)
{
    module.Register(MeasureCommand(), &CreateMeasure);
}

TEST(EnumeratedProperty, PublishesWhatTheLongFormPublishes)
{
    const Pairs expected = {{"unitValues", {{"Millimetre", 0}, {"Centimetre", 10}, {"Metre", 1000}}},
                            {"modeValues", {{"Fast", 0}, {"Exact", 1}, {"Draft", 2}}}};
    EXPECT_EQ(EnumerationsOf(MeasureLongForm()), expected);
    EXPECT_EQ(EnumerationsOf(MeasureCommand()), expected);
}

// Each call through the module: the later constructions share the first one's schema and its checks.
TEST(EnumeratedProperty, AValueOfNoneOfTheNamesFailsBeforeTheBody)
{
    QDXStrongModule module("Lengths", L"", "", &InitializeMeasures, nullptr);
    module.Initialize();
    const std::string unitMessage = "The value 7 of the property unit of measure is none of unitValues: "
                                    "Millimetre (0), Centimetre (10), Metre (1000).";
    struct Case
    {
        Arguments arguments;
        std::string message; // empty when the call runs
        // Compared only for calls that run; the failing cases carry -1 without its being read.
        int signature;
    };
    // OptionsValue stores the address of this shared_ptr, not a copy, so the variable must stay
    // alive and in place while the cases are used.
    std::shared_ptr<CommandBase> options = std::make_shared<MeasureCommand>();
    // Setting the property directly accepts 5 without an exception. The value is reported only
    // when these options are passed to a call.
    options->GetReflectionInfo().SetPropertyFrom("mode", Int(5));
    // The unit 7 appears twice, with a good call and a bad option between, so a check that worked
    // only once would be noticed.
    const std::vector<Case> cases = {
        {{Int(2)}, "", 0},
        {{Text(L"span")}, "", 1},
        {{Int(2), Int(7)}, unitMessage, -1},
        {{Int(2), Int(1000)}, "", 0},
        {{Int(2), OptionsValue(options)},
         "The value 5 of the property mode of measure is none of modeValues: Fast (0), Exact (1), Draft (2).",
         -1},
        {{Int(2), Int(7)}, unitMessage, -1},
    };
    for (std::size_t index = 0; index < cases.size(); ++index)
    {
        const Case& c = cases[index];
        const std::shared_ptr<CommandBase> built = module.ConstructCommand("measure");
        // The downcast holds because the function registered for this name builds a
        // MeasureCommand.
        auto& command = static_cast<MeasureCommand&>(*built);
        if (c.message.empty())
        {
            command.InitializeFrom(c.arguments);
            command.Run(nullptr);
            EXPECT_EQ(command.runs, 1) << index;
            EXPECT_EQ(command.signature, c.signature) << index;
            EXPECT_EQ(command.converted, c.signature == 1) << index;
        }
        else
        {
            EXPECT_EQ(MessageOf<std::invalid_argument>([&] { command.InitializeFrom(c.arguments); }),
                      c.message)
                << index;
            EXPECT_FALSE(command.converted) << "the check comes before the conversion function";
        }
    }
}

// One construction repeats the name A and the other gives the value 1 to both A and B. Both must
// throw from the constructor with the same text, which is compared character for character.
TEST(EnumeratedProperty, RepeatedNamesOrValuesAreRejectedAtRegistration)
{
    struct Twice : public CommandBase
    {
        explicit Twice(bool sameName)
        {
            RegisterCommandInfo("twice", L"");
            if (sameName)
            {
                RegisterOptionMember<&Twice::_value>("value", L"", Enumerated{"A", "B", "A"});
            }
            else
            {
                RegisterOptionMember<&Twice::_value>("value", L"", Enumerated{{"A", 1}, {"B", 1}});
            }
        }
        void RunImpl() override {}
        int _value = 0;
    };
    for (const bool sameName : {true, false})
    {
        EXPECT_EQ(MessageOf<std::logic_error>([&] { Twice twice(sameName); }),
                  "Duplicate input value. THe input value must be unique");
    }
}

TEST(EnumeratedProperty, MatchedSignatureIsUnsetBeforeTheArguments)
{
    const MeasureCommand command;
    EXPECT_EQ(command.GetMatchedSignature(), -1);
}

/// Registered without members: nothing tells its size.
class LongFormOnly : public CommandBase
{
public:
    LongFormOnly()
    {
        RegisterCommandInfo("plain", L"");
        RegisterProperty<int, QDXCommandsNamespace::IntType>(
            "value", L"", EMPTY_DETAILED_DESCRIPTION, In, Required, [](CommandBase*, const int&) {},
            [](const CommandBase*) { return 0; }, nullptr, nullptr);
    }

private:
    void RunImpl() override {}
};

// MeasureCommand registers pointers to its members, and their type names the class whose size is
// reported. LongFormOnly hands over only lambdas on CommandBase, so the same call throws.
TEST(EnumeratedProperty, TheSizeOfACommandComesFromItsMembers)
{
    EXPECT_EQ(MeasureCommand().SizeOf(), sizeof(MeasureCommand));
    EXPECT_EQ(MessageOf<std::runtime_error>([] { LongFormOnly().SizeOf(); }), "not implemented");
}

} // namespace
