// ReflectionInfoTest.cpp - Signatures of a command and matching of call arguments.
#include "ReflectionInfo_QDX.h"

#include "CommandsTestSupport.h"
#include "FixtureCommand.h"
#include "IDocumentationFormatter_QDX.h"
#include "StrongTypeSingleton_QDX.h"
#include "VRMError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

using namespace QDXTesting;
using QDXCommandsNamespace::IntType;
using QDXCommandsNamespace::WStringType;

// This text names the command probe, so it suits only records that keep the default name of Probe;
// tests on the fixture or tally command spell the message out.
const char* const NoMatch =
    "The arguments passed in for probe do not match any of the available signatures\n";
const char* const Ambiguous = "The arguments passed in match more than one of the available signatures\n";
const char* const MissingName =
    "No command name registered in this reflection info.  Make sure your strong command "
    "has a call to RegisterReflectionInfo in the constructor";

// Conversion functions are registered as plain function pointers and cannot capture a number, so
// the number is a template argument. A test reads it back from conversions.
template <int Index> void Mark(CommandBase* command)
{
    static_cast<FixtureCommand*>(command)->conversions = Index;
}

/// A record named "probe" bound to a fixture command, holding the fixture's properties (so it reads and
/// writes the fixture's members) and the signatures a test gives it.
class Probe
{
public:
    // An empty list of names takes over all properties of the fixture. Otherwise only the named
    // ones are registered, which leaves room for a test to register its own property under a name
    // left out.
    explicit Probe(const char* name = "probe", const std::vector<std::string>& properties = {})
    {
        // The name has to come first: registering a signature on a record without a name throws.
        record.RegisterCommandInfo(name, L"A probe.", nullptr);
        const PropertyManager& fixtureProperties = command.GetReflectionInfo().GetProperties();
        for (PropertyManager::ConstIterator entry = fixtureProperties.Begin();
             entry != fixtureProperties.End(); ++entry)
        {
            if (properties.empty() ||
                std::find(properties.begin(), properties.end(), entry->first) != properties.end())
            {
                // Registers the fixture's existing handle. It stays bound to the probe's command,
                // so values set through the record arrive in the members of command.
                record.Register(entry->second);
            }
        }
    }

    /// Signature number n (counting from 1) marks the command with n when it is chosen.
    void AddSignature(const std::vector<std::string>& names)
    {
        // There are three marks, so a probe takes at most three signatures this way; a further one
        // needs another entry here.
        static const ArgumentList::ConversionFunction marks[] = {&Mark<1>, &Mark<2>, &Mark<3>};
        ArgumentList list;
        for (const std::string& name : names)
        {
            list.AddArgument(name);
        }
        // The count is read before the new signature is in, so the first signature gets entry 0,
        // which is Mark<1>, and the second gets Mark<2>.
        record.RegisterArgList(list, marks[record.GetNumberOfSignatures()]);
    }

    FixtureCommand command;
    // Must stay below command. Members are constructed in the order of declaration and destroyed
    // in reverse, so the record lives only while the command it points to does.
    ReflectionInfo record{&command};
};

TEST(ReflectionInfo, ArgumentsMustFitExactlyOneSignature)
{
    // Neither value can be mistaken for a signature number, since those count from 1.
    const int NoFit = 0;
    const int SeveralFit = -1;
    struct Case
    {
        const char* what;
        std::vector<std::vector<std::string>> signatures;
        Arguments arguments;
        int chosen;
    };
    using Names = std::vector<std::vector<std::string>>;
    // A single int fits the first signature exactly and the second as well, because scale is
    // optional and may be absent; the call is therefore ambiguous. Adding a double exceeds the
    // first signature and leaves only number 2.
    const Names countOrCountScale = {{"count"}, {"count", "scale"}};
    const Names requiredThenTwoOptional = {{"count", "scale", "limit"}};
    // An int or a text decides between these two. Undefined does not, since both types can be read
    // from it.
    const Names countOrLabel = {{"count"}, {"label"}};
    // The same two properties in both orders: the types of the arguments choose the signature, and
    // two undefined values leave the choice open.
    const Names bothOrders = {{"label", "count"}, {"count", "label"}};
    // Each row gives the signatures, the call and the number of the signature that must be chosen.
    // In the rows near the end, {{}} is one signature without arguments, which an empty call fits,
    // whereas {} is no signature at all, which nothing fits.
    const std::vector<Case> cases = {
        {"one argument fits (a) and (a, b optional)", countOrCountScale, {Int(1)}, SeveralFit},
        {"two arguments fit only (a, b optional)", countOrCountScale, {Int(1), Double(2)}, 2},
        {"a double fits no int", countOrCountScale, {Double(2)}, NoFit},
        {"no argument for a required one", requiredThenTwoOptional, {}, NoFit},
        {"the required argument alone", requiredThenTwoOptional, {Int(1)}, 1},
        {"with one optional argument", requiredThenTwoOptional, {Int(1), Double(2)}, 1},
        {"with both optional arguments", requiredThenTwoOptional, {Int(1), Double(2), Int(3)}, 1},
        {"one argument too many", requiredThenTwoOptional, {Int(1), Double(2), Int(3), Int(4)}, NoFit},
        {"an int picks the int signature", countOrLabel, {Int(1)}, 1},
        {"a text picks the text signature", countOrLabel, {Text(L"t")}, 2},
        {"a double fits neither", countOrLabel, {Double(1)}, NoFit},
        {"undefined fits int and text alike", countOrLabel, {Undefined()}, SeveralFit},
        {"text then int", bothOrders, {Text(L"t"), Int(1)}, 1},
        {"int then text", bothOrders, {Int(1), Text(L"t")}, 2},
        {"undefined twice fits both orders", bothOrders, {Undefined(), Undefined()}, SeveralFit},
        {"undefined is an absent nullable", {{"limit"}}, {Undefined()}, 1},
        {"a text is no nullable int", {{"limit"}}, {Text(L"7")}, NoFit},
        {"the empty signature takes no argument", {{}}, {}, 1},
        {"the empty signature refuses one", {{}}, {Int(1)}, NoFit},
        {"all-optional signature takes nothing", {{"scale", "limit"}}, {}, 1},
        {"no signature refuses even an empty call", {}, {}, NoFit},
    };
    for (const Case& c : cases)
    {
        Probe probe;
        for (const std::vector<std::string>& signature : c.signatures)
        {
            probe.AddSignature(signature);
        }
        // Only defines the call; it runs inside MessageOf, once, in whichever branch below
        // applies.
        const auto call = [&] { probe.record.SetPropertiesFrom(c.arguments); };
        if (c.chosen == NoFit)
        {
            EXPECT_EQ(MessageOf<std::invalid_argument>(call), NoMatch) << c.what;
        }
        else if (c.chosen == SeveralFit)
        {
            EXPECT_EQ(MessageOf<std::invalid_argument>(call), Ambiguous) << c.what;
        }
        else
        {
            // MessageOf returns this text when the call finishes normally, so any exception shows
            // up here with its message.
            EXPECT_EQ(MessageOf<std::exception>(call), "<no exception>") << c.what;
            EXPECT_EQ(probe.command.conversions, c.chosen) << c.what;
        }
    }
}

TEST(ReflectionInfo, AnArgumentOfThePropertysOwnTypeIsReadAsItsStrongTypeReadsIt)
{
    // Lives on the stack. The value built from it below is told that it does not own its data, or
    // it would try to free this variable.
    int unowned = 6;
    void* unownedData = &unowned;
    void* noData = nullptr;
    int other = 8;
    void* otherData = &other;
    // Allocated with new because the value in the table is created as its owner. It must be
    // wrapped exactly once, or it would be freed twice.
    void* vectorData = new std::vector<std::shared_ptr<WeakValue>>{Int(7)};
    struct Case
    {
        const char* what;
        std::shared_ptr<WeakValue> argument;
        int count; // 0: no signature fits, and the fixture keeps its 1
    };
    // The last two rows probe the comparison of type names: "int2" begins like int and "inx" is as
    // long as int. Both point to an 8, so a count of 8 would show that only a part of the name was
    // compared.
    const Case cases[] = {
        {"an int", Int(4), 4},
        {"an int the value does not own", std::make_shared<WeakValue>(unownedData, "int", false), 6},
        {"a vector of one int", std::make_shared<WeakValue>(vectorData, WeakValue::GetVectorName(), true), 7},
        {"the int name without data", std::make_shared<WeakValue>(noData, "int", false), 0},
        {"a name that starts like int", std::make_shared<WeakValue>(otherData, "int2", false), 0},
        {"a name as long as int", std::make_shared<WeakValue>(otherData, "inx", false), 0},
    };
    for (const Case& c : cases)
    {
        Probe probe;
        probe.AddSignature({"count"});
        const auto call = [&] { probe.record.SetPropertiesFrom({c.argument}); };
        // Zero in the table stands for a refused call: the message must be NoMatch, and count must
        // keep the 1 it starts with.
        EXPECT_EQ(MessageOf<std::exception>(call), c.count == 0 ? NoMatch : "<no exception>") << c.what;
        EXPECT_EQ(probe.command.count, c.count == 0 ? 1 : c.count) << c.what;
    }
}

TEST(ReflectionInfo, TheFittingSignatureSetsItsPropertiesAndLeavesTheRest)
{
    Probe probe;
    probe.AddSignature({"count", "scale", "limit"});
    // A value set beforehand shows what happens to an optional property that the call leaves out:
    // limit is still 5 afterwards and is not reset.
    probe.command.limit = 5;
    const Arguments arguments = {Int(4), Double(0.5)};
    probe.record.SetPropertiesFrom(arguments);
    EXPECT_EQ(probe.command.count, 4);
    EXPECT_EQ(probe.command.scale, 0.5);
    int limit = 0;
    EXPECT_TRUE(probe.command.limit.GetValue(limit));
    EXPECT_EQ(limit, 5);
    // The label is in none of the probe's signatures here, so it keeps its initial text.
    EXPECT_EQ(probe.command.label, L"none");
    // The caller's list must come back with its two entries; matching does not pad it for the
    // missing optional argument.
    EXPECT_EQ(arguments.size(), 2u);

    // Passing undefined differs from leaving the argument out: it is stored, and it clears the
    // nullable limit.
    probe.record.SetPropertiesFrom({Int(4), Double(0.5), Undefined()});
    EXPECT_FALSE(probe.command.limit.HasValue());
}

TEST(ReflectionInfo, EmptyArgumentPointersAreRejectedByPosition)
{
    FixtureCommand command;
    EXPECT_EQ(MessageOf<std::invalid_argument>(
                  [&] {
                      // The message counts positions from 1, so the empty pointer at index 1 is
                      // reported as argument 2. It is reported as missing, not as an argument that
                      // fits no signature.
                      command.InitializeFrom({Int(1), nullptr});
                  }),
              "Argument 2 of the call to fixture is missing (an empty pointer).");
    EXPECT_EQ(MessageOf<std::invalid_argument>([&] { command.InitializeFrom({nullptr}); }),
              "Argument 1 of the call to fixture is missing (an empty pointer).");
    EXPECT_EQ(command.count, 1);
}

// Says it can take any value, then fails to store it.
class FickleImpl : public PropertyImplBase
{
public:
    FickleImpl() : PropertyImplBase("fickle", L"", L"", PropertyBase::In, PropertyBase::Required) {}

private:
    // Answering true lets the signature match. The refusal in SetFromImpl then comes only while
    // the values are being stored, which is the case the test needs.
    bool CanBeSetFromImpl(const WeakValue&) const override { return true; }
    void SetFromImpl(const PropertyBase&) override {}
    bool SetFromImpl(const WeakValue&) override { return false; }
    void GetIntoImpl(std::shared_ptr<WeakValue>& value) const override { value = Int(0); }
    const QDXCommandsNamespace::StrongTypeBase& GetStrongTypeInstanceImpl() const override
    {
        return IntType::GetInstance();
    }
    QDXFunctionPointer GetGetterFunctionPointerImpl() const override { return nullptr; }
    QDXFunctionPointer GetSetterFunctionPointerImpl() const override { return nullptr; }
    bool IsESPrimitiveImpl() const override { return true; }
};

class FickleProperty : public PropertyBase
{
public:
    FickleProperty() : PropertyBase(new FickleImpl) {}
};

TEST(ReflectionInfo, AFittingArgumentThatCannotBeStoredIsReported)
{
    Probe probe;
    probe.record.Register(FickleProperty());
    // The order matters: count comes before fickle, so it has already been stored when fickle
    // fails.
    probe.AddSignature({"count", "fickle"});
    EXPECT_EQ(MessageOf<std::logic_error>(
                  [&] {
                      probe.record.SetPropertiesFrom({Int(8), Int(1)});
                  }),
              "Unable to extract property fickle from argument list\n");
    // Storing goes from left to right and is not rolled back, so count holds the 8 even though the
    // call threw.
    EXPECT_EQ(probe.command.count, 8) << "properties set before the failure keep their values";
    // The conversion function runs only after all properties are stored; Mark<1> would have left a
    // 1 here.
    EXPECT_EQ(probe.command.conversions, 0);
}

TEST(ReflectionInfo, SignaturesNameRegisteredPropertiesWithTheOptionalOnesLast)
{
    struct Case
    {
        std::vector<std::string> names;
        std::string message;
    };
    // In the third row the message names limit, the optional argument right before the required
    // count, and not scale. In the last row the order is wrong and a name is unknown: the unknown
    // name is reported, so the names are checked before the order.
    const std::vector<Case> cases = {
        {{"count", "nothing"},
         "The signature argument (nothing) does not exist in the list of available properties for probe\n"},
        {{"scale", "count"},
         "The signature argument (scale) for the command (probe) cannot be followed by properties that are "
         "not "
         "optional.\n"},
        {{"scale", "limit", "count"},
         "The signature argument (limit) for the command (probe) cannot be followed by properties that are "
         "not "
         "optional.\n"},
        {{"scale", "count", "nothing"},
         "The signature argument (nothing) does not exist in the list of available properties for probe\n"},
    };
    for (const Case& c : cases)
    {
        Probe probe;
        ArgumentList list;
        for (const std::string& name : c.names)
        {
            list.AddArgument(name);
        }
        EXPECT_EQ(MessageOf<std::logic_error>([&] { probe.record.RegisterArgList(list, &Mark<1>); }),
                  c.message);
        // A refused signature must leave no trace in the record.
        EXPECT_EQ(probe.record.GetNumberOfSignatures(), 0);
        EXPECT_EQ(list.GetConversionFunction(), &Mark<1>) << "the caller's list receives the function first";
    }

    // Naming a property twice in one signature is allowed, and both entries are kept. The two
    // calls add the name once as a literal and once as a std::string.
    ArgumentList duplicates;
    duplicates.AddArgument("count");
    duplicates.AddArgument(std::string("count"));
    Probe probe;
    probe.record.RegisterArgList(duplicates, nullptr);
    // Fatal on failure, because the next statements dereference the first signature.
    ASSERT_EQ(probe.record.GetNumberOfSignatures(), 1);
    EXPECT_EQ(
        std::vector<std::string>(probe.record.BeginArgLists()->Begin(), probe.record.BeginArgLists()->End()),
        (std::vector<std::string>{"count", "count"}));
    EXPECT_EQ(probe.record.BeginArgLists()->GetSize(), 2);
}

TEST(ReflectionInfo, TheNameComesFirstAndIsChecked)
{
    FixtureCommand command;
    // A record cannot exist without a command, so the constructor already refuses null.
    EXPECT_EQ(MessageOf<std::invalid_argument>([] { ReflectionInfo record(nullptr); }),
              "NULL Command used to create a reflection info.");

    ReflectionInfo record(&command);
    EXPECT_EQ(MessageOf<std::logic_error>([&] { record.GetName(); }), MissingName);
    ArgumentList unknown;
    unknown.AddArgument("nothing");
    // The list also names an unknown property, yet the missing command name is what is reported:
    // the name is checked first.
    EXPECT_EQ(MessageOf<std::logic_error>([&] { record.RegisterArgList(unknown, nullptr); }), MissingName);

    record.RegisterCommandInfo("first", L"First.", nullptr);
    EXPECT_EQ(
        MessageOf<std::invalid_argument>([&]
                                         { record.RegisterCommandInfo("my-extension", L"Other.", nullptr); }),
        "You attempted to register the following extension - \"my-extension\" \nThe name of a extension "
        "should not have any spaces or any of the following special characters:  "
        "~`!@#$%^&*()-+=[{]};:'\",<.>/?"
        "\n");
    // The refused registration must not have changed anything: name and description are still
    // those of the first one.
    EXPECT_EQ(record.GetName(), "first");
    EXPECT_EQ(record.GetDescription(), L"First.");

    // A valid second registration is no error and replaces the name and the description.
    record.RegisterCommandInfo("second", L"Second.", nullptr);
    EXPECT_EQ(record.GetName(), "second");
    EXPECT_EQ(record.GetDescription(), L"Second.");
    // A null third argument at registration reads as an empty detailed description.
    EXPECT_EQ(record.GetDetailedDescription(IDocumentationFormatter()), L"");
    EXPECT_EQ(command.GetReflectionInfo().GetDetailedDescription(IDocumentationFormatter()),
              L"All about the fixture.");
}

// GoogleTest does not allow TEST and TEST_F in one suite, so the test that needs ProcessStateTest
// gets a suite name of its own.
class ReflectionInfoContract : public ProcessStateTest
{
};

TEST_F(ReflectionInfoContract, MatchingAssertsItsPreconditionsWhileChecksAreOn)
{
    Probe noSignature;
    QDXContractSetChecks(true);
    // With checks on, matching against a record without signatures is a broken precondition and
    // throws logic_error. The last line of the test makes the same call with checks off and gets
    // the ordinary NoMatch.
    EXPECT_EQ(MessageOf<std::logic_error>([&] { noSignature.record.SetPropertiesFrom({}); }),
              "Unknown exception");

    // A signature whose property has gone: only reachable by replacing the record's properties.
    Probe lost;
    // The signature must be added while count is still registered, since RegisterArgList verifies
    // the names. Replacing the manager afterwards leaves a signature that refers to a missing
    // property.
    lost.AddSignature({"count"});
    lost.record.GetProperties() = PropertyManager();
    EXPECT_EQ(MessageOf<std::logic_error>([&] { lost.record.SetPropertiesFrom({Int(1)}); }),
              "Could not find property!");
    // Without the checks the same call goes on to the lookup by name, which still reports the
    // missing property, only with another type of message.
    QDXContractSetChecks(false);
    EXPECT_EQ(MessageOf<std::logic_error>([&] { lost.record.SetPropertiesFrom({Int(1)}); }),
              "Non-existent property name (count) in argument list.");
    EXPECT_EQ(MessageOf<std::invalid_argument>([&] { noSignature.record.SetPropertiesFrom({}); }), NoMatch);
}

// Throws something that is not a std::exception and so has no text; the report must then say
// "Unknown Exception".
void ThrowNumber(CommandBase*)
{
    throw 42;
}

// Throws a pointer made with new, so whoever catches it has to delete it.
void ThrowHostError(CommandBase*)
{
    throw new VRMError(L"host");
}

TEST(ReflectionInfo, AFailingConversionFunctionIsReportedWithItsText)
{
    FixtureCommand command;
    EXPECT_EQ(MessageOf<std::logic_error>(
                  [&] {
                      // The arguments themselves fit the signature of text and int. The failure
                      // comes from the conversion function, whose message "bad label" is appended
                      // to the report with the command's name.
                      command.InitializeFrom({Text(L"fail"), Int(1)});
                  }),
              "Could not set the properties using the arguments that were passed in. The argument overload "
              "method for "
              "fixture threw an exception with the following message:\nbad label");
    // What the conversion function had changed before it threw is kept.
    EXPECT_EQ(command.conversions, 1);

    Probe probe;
    ArgumentList list;
    // A signature without arguments fits the empty call below, so that call gets straight to the
    // conversion function.
    probe.record.RegisterArgList(list, &ThrowNumber);
    EXPECT_EQ(MessageOf<std::logic_error>([&] { probe.record.SetPropertiesFrom({}); }),
              "Could not set the properties using the arguments that were passed in. The argument overload "
              "method for "
              "probe threw an exception with the following message:\nUnknown Exception");

    Probe host;
    // The list is used again. Registering writes the new function into the caller's list first, so
    // ThrowHostError takes the place of ThrowNumber in it.
    host.record.RegisterArgList(list, &ThrowHostError);
    try
    {
        // Calls the function of signature 0 directly, without matching. A VRMError passes through
        // as the thrown pointer and is not turned into a logic_error with a report.
        host.record.CallArgumentConversionMethod(0);
        ADD_FAILURE() << "no exception";
    }
    catch (VRMError* error)
    {
        EXPECT_EQ(error->GetMessage(), L"host");
        // The catcher owns the thrown object.
        delete error;
    }

    // The record has one signature, so 0 is the only valid index; these are its neighbours on both
    // sides.
    for (int index : {-1, 1})
    {
        EXPECT_EQ(MessageOf<std::out_of_range>([&] { host.record.CallArgumentConversionMethod(index); }),
                  "The command probe has no signature with the index " + std::to_string(index) + ".");
    }
}

// Registered under a name other than "fixture", which makes its options object incompatible with a
// fixture command.
class OtherCommand : public CommandBase
{
public:
    OtherCommand()
    {
        RegisterCommandInfo("other", L"Another command.");
        ArgumentList none;
        RegisterArgList(none, nullptr);
    }

private:
    void RunImpl() override {}
};

/// A fixture command used as an options object, with values that differ from the defaults.
struct OptionsObject
{
    // The body runs after the member initializers below, so fixture already exists. As holder and
    // value lead to the same object, the numbers set here are visible through them too.
    OptionsObject()
    {
        fixture->count = 100;
        fixture->scale = 4.0;
        fixture->limit = 9;
        fixture->mode = 2;
        fixture->total = 50;
    }

    std::shared_ptr<FixtureCommand> fixture = std::make_shared<FixtureCommand>();
    // The order of these three members counts: holder is made from fixture, and value from holder.
    // The value refers to holder and takes no share of its own, so holder must live at least as
    // long; destruction in reverse order ensures that.
    std::shared_ptr<CommandBase> holder = fixture;
    std::shared_ptr<WeakValue> value = OptionsValue(holder);
};

// The options object first supplies its optional properties, then the other arguments are matched
// as if it were not in the list. A required property has to be given as an argument.
TEST(ReflectionInfo, AnOptionsObjectContributesItsOptionalValuesBeforeMatching)
{
    struct Case
    {
        const char* what;
        std::function<Arguments(const OptionsObject&)> arguments;
        int count;
        double scale;
        int chosen;
    };
    // With the options object alone, count stays at its default 1 although the object holds 100,
    // since count is required, while scale becomes 4.0. With 2.5 in front, scale is first set to
    // 4.0 and then overwritten by the argument, so it ends as 2.5.
    const std::vector<Case> cases = {
        {"alone it fits the all-optional signature",
         [](const OptionsObject& o) { return Arguments{o.value}; }, 1, 4.0, 0},
        {"a positional value wins",
         [](const OptionsObject& o) {
             return Arguments{Double(2.5), o.value};
         },
         1, 2.5, 0},
        {"the rest matches on its own",
         [](const OptionsObject& o) {
             return Arguments{Int(3), o.value};
         },
         3, 4.0, 0},
        {"the full signature",
         [](const OptionsObject& o) {
             return Arguments{Text(L"t"), Int(3), o.value};
         },
         3, 4.0, 1},
    };
    for (const Case& c : cases)
    {
        const OptionsObject options;
        FixtureCommand command;
        const Arguments arguments = c.arguments(options);
        command.InitializeFrom(arguments);
        EXPECT_EQ(command.count, c.count) << c.what;
        EXPECT_EQ(command.scale, c.scale) << c.what;
        int limit = 0;
        // None of the calls passes limit as an argument, so the 9 can only have come from the
        // options object.
        EXPECT_TRUE(command.limit.GetValue(limit)) << c.what;
        EXPECT_EQ(limit, 9) << c.what;
        // Mode is in no signature and is transferred all the same: the transfer goes by the
        // optional properties of the command, not by those of the signature chosen.
        EXPECT_EQ(command.mode, 2) << c.what;
        EXPECT_EQ(command.total, 0) << c.what << ": a required property is not transferred";
        // Only the signature of text and int has a conversion function that leaves a mark here;
        // the others leave 0.
        EXPECT_EQ(command.conversions, c.chosen) << c.what;
        // The two shares are fixture and holder. A third would mean that the call had kept the
        // options command alive.
        EXPECT_EQ(options.holder.use_count(), 2) << c.what;
    }
}

TEST(ReflectionInfo, OnlyTheOptionsTypeOrAVectorOfOneIsAnOptionsObject)
{
    const OptionsObject options;
    // A vector with a single options value counts as that options value. The new value below owns
    // the vector and frees it, while the options value inside is shared.
    void* vectorData = new std::vector<std::shared_ptr<WeakValue>>{options.value};
    FixtureCommand command;
    command.InitializeFrom(
        {Int(3), std::make_shared<WeakValue>(vectorData, WeakValue::GetVectorName(), true)});
    EXPECT_EQ(command.count, 3);
    // This is the scale of the options object, which shows that it was unwrapped and not matched
    // as a second argument.
    EXPECT_EQ(command.scale, 4.0);

    // As long as the options type's name, but another name: an ordinary argument, which fits nothing.
    int other = 1;
    // Points to a valid int that belongs to the test, so the value is created as not owning it;
    // only the type name decides the outcome.
    void* otherData = &other;
    EXPECT_EQ(MessageOf<std::invalid_argument>(
                  [&] {
                      command.InitializeFrom(
                          {Int(3), std::make_shared<WeakValue>(otherData, "CommandOptionz", false)});
                  }),
              "The arguments passed in for fixture do not match any of the available signatures\n");
}

TEST(ReflectionInfo, OptionsObjectsOfOtherCommandsOrWithoutCommandAreRejected)
{
    FixtureCommand command;
    std::shared_ptr<CommandBase> other = std::make_shared<OtherCommand>();
    // The int alone would fit a signature, so the exception can only be due to the options object.
    Arguments arguments = {Int(1), OptionsValue(other)};
    const std::string incompatible =
        "Incompatible options object passed into command. \nOptions object is of type: "
        "other.\nCommand is of type: fixture.\n";
    EXPECT_EQ(MessageOf<std::logic_error>([&] { command.InitializeFrom(arguments); }), incompatible);
    // Copying results back looks for the options object on its own and so makes the same check
    // again, with the same message.
    EXPECT_EQ(MessageOf<std::logic_error>(
                  [&] { command.GetReflectionInfo().CopyOutAndInOutValuesInto(arguments); }),
              incompatible);

    std::shared_ptr<CommandBase> empty;
    void* noData = nullptr;
    // Two ways of holding no command: the value points to a shared pointer that is empty, or it
    // has the options type's name but no data at all. Both must be caught before anything is
    // followed.
    const std::vector<Arguments> withoutCommand = {
        {Int(1), OptionsValue(empty)},
        {Int(1), std::make_shared<WeakValue>(noData, "CommandOptions", false)}};
    // Taken by copy because the list is const, and the copy-out call below is given a list it may
    // change.
    for (Arguments call : withoutCommand)
    {
        const std::string message =
            "Argument 2 of the call to fixture is an options object that holds no command.";
        EXPECT_EQ(MessageOf<std::invalid_argument>([&] { command.InitializeFrom(call); }), message);
        EXPECT_EQ(MessageOf<std::invalid_argument>(
                      [&] { command.GetReflectionInfo().CopyOutAndInOutValuesInto(call); }),
                  message);
    }
}

TEST(ReflectionInfo, AnOptionsValueThatCannotBeSetIsReported)
{
    // A record named like the fixture whose "scale" holds text.
    Probe impostor("fixture", {"Mode", "count", "limit"});
    // Optional, so that the transfer from the options object includes it. The fixture's scale is a
    // double, which a text property does not accept. Setter and getter use label as their storage.
    impostor.record.Register(Property<std::wstring, WStringType>(
        "scale", L"", L"", PropertyBase::In, PropertyBase::Optional, &impostor.command,
        [](CommandBase* c, const std::wstring& v) { static_cast<FixtureCommand*>(c)->label = v; },
        [](const CommandBase* c) { return static_cast<const FixtureCommand*>(c)->label; }, nullptr, nullptr,
        nullptr, nullptr, false));
    // Int(1) fits this signature, so the options value is the only thing that can go wrong.
    impostor.AddSignature({"count"});
    const OptionsObject options;
    EXPECT_EQ(MessageOf<std::logic_error>(
                  [&] {
                      impostor.record.SetPropertiesFrom({Int(1), options.value});
                  }),
              "Unable to set property scale from the options object\n");
}

TEST(ReflectionInfo, OutputValuesAreCopiedIntoTheOptionsObjectOnly)
{
    const OptionsObject options;
    FixtureCommand command;
    // Changes properties of all three directions, so that the test can see which ones travel back.
    // The total is computed before count is overwritten: with count 3 it becomes 6.
    command.body = [](FixtureCommand& self)
    {
        self.total = 2 * self.count;
        self.limit = 42;
        self.scale = -1.0;
        self.count = -1;
    };
    Arguments arguments = {Int(3), options.value};
    command.InitializeFrom(arguments);
    command.Run(nullptr);
    // Copies the pointers and not the values, so the comparison below checks that the list still
    // holds the very same objects.
    const Arguments before = arguments;
    command.GetReflectionInfo().CopyOutAndInOutValuesInto(arguments);
    EXPECT_EQ(arguments, before);
    EXPECT_EQ(options.fixture->total, 6) << "Out";
    int limit = 0;
    EXPECT_TRUE(options.fixture->limit.GetValue(limit));
    EXPECT_EQ(limit, 42) << "InOut";
    // The body set scale and count to -1 in the command, but both are input only, so the options
    // object keeps 4.0 and 100.
    EXPECT_EQ(options.fixture->scale, 4.0) << "In";
    EXPECT_EQ(options.fixture->count, 100) << "In";

    // Without an options object nothing is written, positional arguments included.
    Arguments positional = {Int(3)};
    // Keeps the original pointer, so that a replaced argument can be told from an unchanged one;
    // the content is checked separately below.
    const std::shared_ptr<WeakValue> first = positional[0];
    command.GetReflectionInfo().CopyOutAndInOutValuesInto(positional);
    ASSERT_EQ(positional.size(), 1u);
    EXPECT_EQ(positional[0], first);
    int three = 0;
    EXPECT_TRUE(IntType::Extract(*first, three));
    EXPECT_EQ(three, 3);
    // An empty list has no last argument to inspect and must simply stay empty.
    Arguments none;
    command.GetReflectionInfo().CopyOutAndInOutValuesInto(none);
    EXPECT_TRUE(none.empty());
}

TEST(ReflectionInfo, ReturnValue)
{
    FixtureCommand command;
    command.result = 2.5;
    const ReflectionInfo& record = command.GetReflectionInfo();
    EXPECT_TRUE(record.ReturnValueSpecified());
    EXPECT_FALSE(record.ReturnsVoid());
    double value = 0.0;
    EXPECT_TRUE(QDXCommandsNamespace::DoubleType::Extract(*record.GetReturnValue(), value));
    EXPECT_EQ(value, 2.5);
    EXPECT_EQ(record.GetReturnValueTypeName(), "double");
    EXPECT_EQ(record.GetReturnValueTypeDocName(), "double");
    EXPECT_TRUE(record.GetReturnValueIsPrimitiveESType());
    // A missing getter function is reported as null here, not as an exception.
    EXPECT_EQ(record.GetReturnValueGetterFunctionPointer(), nullptr);
    PropertyBase property;
    // Fatal on failure, since property would otherwise stay an empty handle and each query below
    // would throw.
    ASSERT_TRUE(record.GetReturnValueProperty().GetValue(property));
    EXPECT_EQ(property.GetName(), "returnValue");
    EXPECT_TRUE(property.IsOutOrInOut());
    EXPECT_FALSE(property.IsInOrInOut());
    EXPECT_FALSE(property.IsOptional());
    // The return value is a property, but it is held apart from the named ones, so a lookup by its
    // name does not find it.
    EXPECT_EQ(record.GetProperties().Find("returnValue"), record.GetProperties().End());
}

TEST(ReflectionInfo, ACommandWithoutReturnValueReturnsTheNullValue)
{
    const Probe probe;
    const ReflectionInfo& record = probe.record;
    EXPECT_FALSE(record.ReturnValueSpecified());
    EXPECT_TRUE(record.ReturnsVoid());
    const std::shared_ptr<WeakValue> value = record.GetReturnValue();
    // The result is an object that represents null, not an empty pointer, so callers may
    // dereference it without a test.
    ASSERT_TRUE(value);
    EXPECT_TRUE(value->IsNull());
    EXPECT_TRUE(value->HasNoType());
    std::shared_ptr<WeakValue> untouched = Int(3);
    const std::shared_ptr<WeakValue> kept = untouched;
    // The overload with an output parameter reports the absence by returning false and leaves the
    // caller's pointer alone.
    EXPECT_FALSE(record.GetReturnValue(untouched));
    EXPECT_EQ(untouched, kept);
    EXPECT_FALSE(record.GetReturnValueProperty().HasValue());

    // These queries need an actual property. Without a return value they meet an empty handle and
    // throw its error, so a caller should ask ReturnValueSpecified first.
    const std::vector<std::function<void()>> queries = {
        [&] { record.GetReturnValueTypeName(); },
        [&] { record.GetReturnValueTypeDocName(); },
        [&] { record.GetReturnValueIsPrimitiveESType(); },
        [&] { record.GetReturnValueGetterFunctionPointer(); },
    };
    for (std::size_t index = 0; index < queries.size(); ++index)
    {
        EXPECT_EQ(MessageOf<std::logic_error>(queries[index]),
                  "Attempted to use uninitialized PropertyBase object.")
            << "for query " << index;
    }
}

TEST(ReflectionInfo, RecordQueries)
{
    const FixtureCommand command;
    const ReflectionInfo& record = command.GetReflectionInfo();
    EXPECT_EQ(record.GetName(), "fixture");
    EXPECT_EQ(record.GetDescription(), L"A command for the tests.");
    EXPECT_EQ(record.GetNumberOfSignatures(), 3);
    EXPECT_TRUE(record.IsPropertyUsedInSignatures("scale"));
    EXPECT_TRUE(record.IsPropertyUsedInSignatures("limit"));
    // A registered property need not occur in a signature; Mode can then be set by an options
    // object but not by position.
    EXPECT_FALSE(record.IsPropertyUsedInSignatures("Mode"));
    EXPECT_FALSE(record.IsPropertyUsedInSignatures("returnValue"));
    EXPECT_TRUE(record.ContainsOptionalProperties());
    // The temporary probe registers only the two required properties, which makes the answer
    // false.
    EXPECT_FALSE(Probe("probe", {"count", "label"}).record.ContainsOptionalProperties());
    ASSERT_EQ(record.GetNumberOfEnums(), 1);
    EXPECT_EQ(record.BeginEnums()->GetName(), "modeValues");
    EXPECT_EQ(record.BeginEnums() + 1, record.EndEnums());
}

TEST(ReflectionInfo, CopiesStillServeTheSourceCommand)
{
    FixtureCommand command;
    // A copied record still points to the command it was copied from, so the 5 below goes to
    // command; the copy does not get a command of its own.
    ReflectionInfo copy = command.GetReflectionInfo();
    copy.SetPropertiesFrom({Int(5)});
    EXPECT_EQ(command.count, 5);
    EXPECT_EQ(copy.GetName(), "fixture");

    FixtureCommand other;
    ReflectionInfo assigned(&other);
    // Assignment replaces the command too: the record was made for other but afterwards writes to
    // command, and other keeps its initial 1.
    assigned = command.GetReflectionInfo();
    assigned.SetPropertiesFrom({Int(6)});
    EXPECT_EQ(command.count, 6);
    EXPECT_EQ(other.count, 1);
    EXPECT_EQ(assigned.GetNumberOfEnums(), 1);
}

TEST(ReflectionInfo, EnumerationsAreCopiedInRegistrationOrderWithoutUniquenessCheck)
{
    Probe probe;
    EnumInfo first("first", L"");
    first.AddValue("A", 1);
    probe.record.RegisterEnumInfo(first);
    // Comes after registration on purpose. The record took a copy, so it must go on showing only
    // A.
    first.AddValue("B", 2);
    // A second enumeration with the same name is accepted, unlike a second property of the same
    // name, which throws.
    probe.record.RegisterEnumInfo(EnumInfo("first", L"again"));
    ASSERT_EQ(probe.record.GetNumberOfEnums(), 2);
    EXPECT_EQ(
        std::vector<EnumInfo::Value>(probe.record.BeginEnums()->Begin(), probe.record.BeginEnums()->End()),
        (std::vector<EnumInfo::Value>{{"A", 1}}));
    EXPECT_EQ((probe.record.BeginEnums() + 1)->GetDescription(), L"again");
}

// A struct of its own, so that the conversions known for it are just those that TallyType adds.
struct Tally
{
    int count = 0;
};

// A type of the test's own whose values are made from ints by a strategy that counts its calls, so
// that a test sees how often matching extracts an argument.
class TallyType final : public QDXCommandsNamespace::StrongTypeSingleton<TallyType, Tally>
{
public:
    static constexpr bool IsESPrimitiveType = false;
    static constexpr const char* ClassWord = "Tally";
    // Static, as the strategy belongs to the single shared instance of the type. The count
    // therefore carries over from case to case unless a test resets it.
    static int conversions;

private:
    // The constructor and _instance are private, so the singleton base has to be a friend to use
    // them.
    friend QDXCommandsNamespace::StrongTypeSingleton<TallyType, Tally>;
    class FromInt final : public ConversionStrategy<Tally>
    {
        bool ConvertImpl(const WeakValue& from, Tally& to) const override
        {
            // Counted before the attempt, so a failed conversion counts as well. The target is
            // written only on success.
            ++conversions;
            int value = 0;
            if (!IntType::Get(from, value))
            {
                return false;
            }
            to.count = value;
            return true;
        }
        const std::string& GetToTypeNameImpl(bool&) const override { return TallyType::GetName(); }
        const std::string& GetFromTypeNameImpl() const override { return IntType::GetName(); }
        void* GetConversionFunctionPointerPrimitiveImpl() const override { return nullptr; }
        void* GetConversionFunctionPointerNonPrimitiveImpl() const override { return nullptr; }
    };

    TallyType() : StrongTypeSingleton("ReflectionInfoTestTally", L"A count.")
    {
        // Hands the strategy over to the type, which owns it from then on.
        AddConversionStrategy(std::make_unique<FromInt>());
    }
    // Undefined is no tally, so such an argument fits no signature here; an int property, by
    // contrast, reads it as 0.
    bool GetFromUndefinedImpl(Tally&) const override { return false; }
    static std::shared_ptr<TallyType> _instance;
};
int TallyType::conversions = 0;
std::shared_ptr<TallyType> TallyType::_instance;

class TallyCommand : public CommandBase
{
public:
    TallyCommand()
    {
        RegisterCommandInfo("tally", L"Counts.");
        RegisterMember<TallyType, &TallyCommand::_first>("first", L"The first count.", In, Required);
        RegisterMember<TallyType, &TallyCommand::_second>("second", L"The second count.", In, Required);
        RegisterMember<&TallyCommand::_label>("label", L"A label.", In, Required);
        // All three signatures begin with first and all their properties are required. One
        // argument can thus fit only this one, and two arguments are tested against both of the
        // others.
        RegisterArgList(ArgumentList{"first"}, nullptr);
        RegisterArgList(ArgumentList{"first", "second"}, nullptr);
        RegisterArgList(ArgumentList{"first", "label"}, nullptr);
    }

    Tally _first;
    Tally _second;
    std::wstring _label;

private:
    void RunImpl() override {}
    std::uint64_t SizeOfImpl() const override { return sizeof(TallyCommand); }
};

TEST(ReflectionInfo, MatchingExtractsEachArgumentOncePerSignatureItIsTestedAgainst)
{
    struct Case
    {
        const char* what;
        Arguments arguments;
        int conversions;
        int first;
        int second;
        const char* message;
    };
    // In row two, the signature with second converts 4 and 5, and the one with label converts 4
    // again before the int fails as a label: 2 + 1 = 3. In row three, converting the text fails
    // but counts, again 2 + 1. Storing the values adds nothing, so the values extracted while
    // matching are reused.
    const Case cases[] = {
        {"one signature takes one argument", {Int(4)}, 1, 4, 0, "<no exception>"},
        {"two signatures test the first, one fits", {Int(4), Int(5)}, 3, 4, 5, "<no exception>"},
        {"the label fits, the second count does not", {Int(4), Text(L"x")}, 3, 4, 0, "<no exception>"},
        {"nothing fits: nothing is set",
         {Text(L"x")},
         1,
         0,
         0,
         "The arguments passed in for tally do not match any of the available signatures\n"},
    };
    for (const Case& c : cases)
    {
        TallyCommand command;
        // Reset just before the call, so that neither the previous case nor the construction of
        // the command is counted.
        TallyType::conversions = 0;
        EXPECT_EQ(MessageOf<std::exception>([&] { command.InitializeFrom(c.arguments); }), c.message)
            << c.what;
        EXPECT_EQ(TallyType::conversions, c.conversions) << c.what;
        // In the row where nothing fits, this is still 0: properties are set only after a
        // signature has been chosen.
        EXPECT_EQ(command._first.count, c.first) << c.what;
        EXPECT_EQ(command._second.count, c.second) << c.what;
    }
}

} // namespace
