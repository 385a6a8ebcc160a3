// SharedSchemaTest.cpp - Constructions of one command class that share, or do not share, a schema.
#include "CommandsTestSupport.h"

#include "CommandBase_QDX.h"
#include "QDXStrongModule_QDX.h"
#include "ReflectionInfo_QDX.h"

#include <gtest/gtest.h>

#include <cstring>
#include <cwchar>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace
{

using namespace QDXTesting;
using QDXCommandsNamespace::IntType;

/// Registers under the name it is given and adds the optional property "step" to its property and its
/// signature only when asked: a class whose constructions differ in name and in what they register.
class CounterCommand : public CommandBase
{
public:
    // Both arguments change what is registered, so a schema kept from an earlier construction fits
    // this one only if the name and the presence of "step" agree.
    CounterCommand(const std::string& name, bool withStep)
    {
        RegisterCommandInfo(name, L"Counts from a start.");
        // The lambdas capture nothing and find the member through the command passed to them, so
        // they are not tied to the object under construction.
        RegisterProperty<int, IntType>(
            "start", L"Where to start.", EMPTY_DETAILED_DESCRIPTION, In, Required,
            [](CommandBase* c, const int& v) { Of(c)._start = v; },
            [](const CommandBase* c) { return Of(c)._start; }, nullptr, nullptr);
        if (withStep)
        {
            RegisterProperty<int, IntType>(
                "step", L"How far each count goes.", EMPTY_DETAILED_DESCRIPTION, In, Optional,
                [](CommandBase* c, const int& v) { Of(c)._step = v; },
                [](const CommandBase* c) { return Of(c)._step; }, nullptr, nullptr);
        }
        // The getter computes the result instead of reading a stored one. Start 4 gives 5 with the
        // initial step of 1, and 7 with a step of 3.
        RegisterReturnValue<int, IntType>(
            L"The second count.", EMPTY_DETAILED_DESCRIPTION,
            [](CommandBase* c, const int& v) { Of(c)._start = v; },
            [](const CommandBase* c) { return Of(c)._start + Of(c)._step; }, nullptr, nullptr);
        // "step" is listed only when it was registered above. The type is spelled out in both
        // branches because a bare braced list cannot be an operand of the conditional operator.
        RegisterArgList(withStep ? ArgumentList{"start", "step"} : ArgumentList{"start"}, nullptr);
    }

private:
    // The cast requires a CounterCommand or a class derived from it, which holds because the
    // accessors are registered only by this constructor.
    static CounterCommand& Of(CommandBase* c) { return *static_cast<CounterCommand*>(c); }
    static const CounterCommand& Of(const CommandBase* c) { return *static_cast<const CounterCommand*>(c); }
    void RunImpl() override {}
    std::uint64_t SizeOfImpl() const override { return sizeof(CounterCommand); }

    int _start = 0;
    // Stays 1 when "step" is not registered or not passed, so the result is then one more than the
    // start.
    int _step = 1;
};

std::vector<std::string> PropertyNames(const ReflectionInfo& record)
{
    std::vector<std::string> names;
    for (auto entry = record.GetProperties().Begin(); entry != record.GetProperties().End(); ++entry)
    {
        names.push_back(entry->first);
    }
    return names;
}

// Leaves the module empty on purpose: Builds registers each command class when it is first asked
// for.
void InitializeNothing(QDXStrongModule& /*module*/) {}

/// Builds commands directly, or as a script call does, through a module's construction function: each
/// construction then meets the schema that the ones before it left with the module.
class Builds
{
public:
    // Initialize runs even when commands are built directly, so both ways start from the same
    // state.
    explicit Builds(bool throughModule) : _throughModule(throughModule) { _module.Initialize(); }

    const char* Way() const { return _throughModule ? " (through a module)" : " (directly)"; }

    // The module takes a plain function pointer, which cannot carry constructor arguments. They
    // are therefore copied into a lambda in Make<C>, which Invoke<C> calls, and Make<C> must be
    // set before every construction so that Invoke<C> does not reuse the previous arguments.
    template <class C, class... A> std::shared_ptr<C> Build(A... arguments)
    {
        Make<C> = [=] { return std::make_shared<C>(arguments...); };
        if (!_throughModule)
        {
            return std::static_pointer_cast<C>(Make<C>());
        }
        return std::static_pointer_cast<C>(Construct(&Invoke<C>));
    }

private:
    // There is one such function per command class, shared by all Builds objects, and each Build
    // call replaces it.
    template <class C> static inline std::function<std::shared_ptr<CommandBase>()> Make;
    template <class C> static std::shared_ptr<CommandBase> Invoke() { return Make<C>(); }

    // Identifies a class by the address of its Invoke function, not by the command's name. If
    // "count" was registered first, a later request for "tally" still asks the module for "count",
    // but Invoke builds the object from the current arguments and it comes out as "tally".
    std::shared_ptr<CommandBase> Construct(QDXStrongModule::ConstructionFunction function)
    {
        for (auto entry = _module.ExtensionsBegin(); entry != _module.ExtensionsEnd(); ++entry)
        {
            if (entry->second == function)
            {
                return _module.ConstructCommand(entry->first);
            }
        }
        // The first request builds a sample just for the registration and then starts again, now
        // finding the entry. The class is thus constructed twice on its first request, and the
        // object returned already follows an earlier one.
        _module.Register(*function(), function);
        return Construct(function);
    }

    bool _throughModule;
    // Each Builds object has its own module, so the registrations of one loop round do not carry
    // over into the next.
    QDXStrongModule _module{"SharedSchemaTests", L"", "", &InitializeNothing, nullptr};
};

// Reads the result without calling Run: the commands used here have empty bodies, and their return
// getters work from the members that InitializeFrom has just set.
int ResultOf(CommandBase& command, const Arguments& arguments)
{
    command.InitializeFrom(arguments);
    int result = 0;
    IntType::Extract(*command.GetWeakReturnValue(), result);
    return result;
}

TEST(SharedSchema, ConstructionsUnderOtherNamesOrWithOtherRegistrationsGetTheirOwnRecords)
{
    struct Case
    {
        std::string name;
        bool withStep;
    };
    // Alternating, so that every construction meets a cached schema made by a different one.
    const std::vector<Case> cases = {{"count", false}, {"tally", false}, {"count", true}, {"count", false},
                                     {"tally", true},  {"count", true},  {"tally", false}};
    for (const bool throughModule : {false, true})
    {
        Builds builds(throughModule);
        for (const Case& c : cases)
        {
            const std::string context = c.name + (c.withStep ? " with step" : " without step") + builds.Way();
            const std::shared_ptr<CounterCommand> built = builds.Build<CounterCommand>(c.name, c.withStep);
            CounterCommand& command = *built;
            const ReflectionInfo& record = command.GetReflectionInfo();
            EXPECT_EQ(command.GetName(), c.name) << context;
            const std::vector<std::string> expected =
                c.withStep ? std::vector<std::string>{"start", "step"} : std::vector<std::string>{"start"};
            EXPECT_EQ(PropertyNames(record), expected) << context;
            // The size of the first argument list follows the current construction, not the one
            // registered with the module.
            EXPECT_EQ(record.BeginArgLists()->GetSize(), c.withStep ? 2 : 1) << context;
            EXPECT_EQ(record.ContainsOptionalProperties(), c.withStep) << context;
            EXPECT_EQ(ResultOf(command, {Int(4)}), 5) << context;
            if (c.withStep)
            {
                // Initializes the same object a second time, so the new arguments must replace the
                // old ones: 4 + 3 gives 7.
                EXPECT_EQ(ResultOf(command, {Int(4), Int(3)}), 7) << context;
            }
            else
            {
                // Without "step" a second argument fits no signature. The message must carry this
                // construction's name, even when the module knows the class under the other one.
                EXPECT_EQ(MessageOf<std::invalid_argument>(
                              [&] {
                                  command.InitializeFrom({Int(4), Int(3)});
                              }),
                          "The arguments passed in for " + c.name +
                              " do not match any of the available signatures\n")
                    << context;
            }
        }
    }
}

TEST(SharedSchema, ARegistrationThatBreaksTheRulesFailsAlsoAfterAGoodConstruction)
{
    // The base constructor has already registered "start", so registering it again here breaks the
    // rule of unique property names.
    class Careless : public CounterCommand
    {
    public:
        explicit Careless(bool again) : CounterCommand("careless", false)
        {
            if (again)
            {
                RegisterProperty<int, IntType>(
                    "start", L"", EMPTY_DETAILED_DESCRIPTION, In, Required, [](CommandBase*, const int&) {},
                    [](const CommandBase*) { return 0; }, nullptr, nullptr);
            }
        }
    };
    Careless good(false);
    EXPECT_EQ(MessageOf<std::logic_error>([] { Careless bad(true); }),
              "Attempted to add a property with the same name (start) as a previously added property.");
    // The failed construction must leave nothing behind: a later good one still has exactly one
    // "start".
    Careless goodAgain(false);
    EXPECT_EQ(PropertyNames(goodAgain.GetReflectionInfo()), std::vector<std::string>{"start"});
}

// Assigns the handle to an outer variable, lets the command go out of scope and then copies the
// handle. Only its name, description and optional flag are read, since no command is left whose
// value could be asked for.
TEST(SharedSchema, AHandleOutlivesItsCommandAndCanStillBeCopiedAndDestroyed)
{
    PropertyBase kept;
    {
        CounterCommand command("count", true);
        kept = command.GetReflectionInfo().GetProperties().Find("step")->second;
    }
    PropertyBase copy = kept;
    EXPECT_EQ(copy.GetName(), "step");
    EXPECT_EQ(copy.GetDescription(), L"How far each count goes.");
    EXPECT_TRUE(copy.IsOptional());
}

TEST(SharedSchema, EachObjectReadsAndWritesItsOwnMembers)
{
    CounterCommand first("count", true);
    CounterCommand second("count", true);
    // Both objects are filled before either is read, so a value stored in common would show. The
    // first gives 10 + 2 = 12, and the second 20 plus its initial step of 1, which is 21.
    first.InitializeFrom({Int(10), Int(2)});
    second.InitializeFrom({Int(20)});
    int value = 0;
    IntType::Extract(*first.GetWeakReturnValue(), value);
    EXPECT_EQ(value, 12);
    IntType::Extract(*second.GetWeakReturnValue(), value);
    EXPECT_EQ(value, 21);

    // A copied record still works on the command it was copied from.
    ReflectionInfo copy = first.GetReflectionInfo();
    // Only "start" is passed, so the first command keeps its step of 2 and returns 30 + 2 = 32.
    copy.SetPropertiesFrom({Int(30)});
    IntType::Extract(*first.GetWeakReturnValue(), value);
    EXPECT_EQ(value, 32);
}

/// Registers its texts and its property's name from buffers that a test rewrites between constructions:
/// every construction finds its texts at the same addresses, but not always the same texts there.
class BufferedTextsCommand : public CommandBase
{
public:
    // The test fills these buffers with unchecked copies, so a new text must fit with its
    // terminator: at most 31 characters for each description and 15 for the name.
    static wchar_t commandText[32];
    static wchar_t propertyText[32];
    static char propertyName[16];

    BufferedTextsCommand()
    {
        RegisterCommandInfo("buffered", commandText);
        // This text is handed over as a pointer, while commandText and propertyName go in as
        // arrays, a difference that a template can see.
        const wchar_t* propertyTextPointer = propertyText;
        RegisterMember<&BufferedTextsCommand::_value>(propertyName, propertyTextPointer, In, Required);
        // Returns the input member and describes it with the same buffer as the command, so one
        // rewrite must show up in both places.
        RegisterReturnMember<&BufferedTextsCommand::_value>(commandText);
        RegisterArgList(ArgumentList{propertyName}, nullptr);
    }

private:
    void RunImpl() override {}
    std::uint64_t SizeOfImpl() const override { return sizeof(BufferedTextsCommand); }

    int _value = 0;
};
wchar_t BufferedTextsCommand::commandText[32] = L"";
wchar_t BufferedTextsCommand::propertyText[32] = L"";
char BufferedTextsCommand::propertyName[16] = "";

// The cases change one text at a time where they can: to another of equal length ("Adds one." to
// "Adds two."), to a shorter one, to a longer one, then the property's description, then its name.
// The last case empties both descriptions and shortens the name. Comparing only addresses or
// lengths would miss some of these changes.
TEST(SharedSchema, TextsThatChangeAtTheSameAddressAreSeen)
{
    struct Case
    {
        const wchar_t* commandText;
        const wchar_t* propertyText;
        const char* propertyName;
    };
    // Each case is constructed twice, so that the second construction meets the first one's schema.
    const std::vector<Case> cases = {{L"Adds one.", L"The value.", "value"},
                                     {L"Adds two.", L"The value.", "value"},
                                     {L"Adds.", L"The value.", "value"},
                                     {L"Adds one and then two.", L"The value.", "value"},
                                     {L"Adds.", L"The other.", "value"},
                                     {L"Adds.", L"The other.", "other"},
                                     {L"", L"", "v"}};
    for (const bool throughModule : {false, true})
    {
        Builds builds(throughModule);
        for (const Case& c : cases)
        {
            // The buffers are rewritten before the constructions, never between the two, so the
            // second must match the first and both must differ from the case before.
            std::wcscpy(BufferedTextsCommand::commandText, c.commandText);
            std::wcscpy(BufferedTextsCommand::propertyText, c.propertyText);
            std::strcpy(BufferedTextsCommand::propertyName, c.propertyName);
            for (int construction = 0; construction < 2; ++construction)
            {
                const std::string context = std::string(c.propertyName) + ", construction " +
                                            std::to_string(construction) + builds.Way();
                const std::shared_ptr<BufferedTextsCommand> command = builds.Build<BufferedTextsCommand>();
                const ReflectionInfo& record = command->GetReflectionInfo();
                EXPECT_EQ(record.GetDescription(), c.commandText) << context;
                EXPECT_EQ(PropertyNames(record), std::vector<std::string>{c.propertyName}) << context;
                EXPECT_EQ(record.GetProperties().Begin()->second.GetDescription(), c.propertyText) << context;
                EXPECT_EQ(record.GetReturnValueProperty().TryGet()->GetDescription(), c.commandText)
                    << context;
                EXPECT_EQ(*record.BeginArgLists()->Begin(), c.propertyName) << context;
            }
        }
    }
}

/// Registers a description with a null character inside it, as a view or as a literal whose text ends
/// at that character.
class NullInsideCommand : public CommandBase
{
public:
    explicit NullInsideCommand(bool asView)
    {
        if (asView)
        {
            // The explicit length of 4 keeps the null character and the final "t"; a view made
            // from the pointer alone would end after "Te".
            RegisterCommandInfo("nullInside", std::wstring_view(L"Te\0t", 4));
        }
        else
        {
            RegisterCommandInfo("nullInside", L"Te\0t");
        }
    }

private:
    void RunImpl() override {}
    std::uint64_t SizeOfImpl() const override { return sizeof(NullInsideCommand); }
};

TEST(SharedSchema, ALiteralEndsAtItsFirstNullCharacterAlsoWhenTheCachedTextGoesOn)
{
    for (const bool throughModule : {false, true})
    {
        Builds builds(throughModule);
        // This order covers each change from view to literal and back as well as each form twice
        // in a row, so a description kept from the previous construction would be caught.
        for (const bool asView : {true, false, false, true, true, false})
        {
            // The expected view text also needs its length, since std::wstring built from the
            // pointer alone would stop after two characters.
            EXPECT_EQ(builds.Build<NullInsideCommand>(asView)->GetReflectionInfo().GetDescription(),
                      asView ? std::wstring(L"Te\0t", 4) : std::wstring(L"Te"))
                << (asView ? "as a view" : "as a literal") << builds.Way();
        }
    }
}

/// Registers the same property with one of two setters: each construction hands its accessors over at
/// the same place, with other ones there every other time.
class SwitchedSetterCommand : public CommandBase
{
public:
    explicit SwitchedSetterCommand(bool intoFirst)
    {
        RegisterCommandInfo("switched", L"Stores its argument in one of two members.");
        // Both setters have the same type and are passed from the same place, so only the
        // function's address tells the two registrations apart. The getter returns a constant
        // because the test looks at the public members instead.
        RegisterProperty<int, IntType>(
            "value", L"The value.", EMPTY_DETAILED_DESCRIPTION, In, Required,
            intoFirst ? &SetFirst : &SetSecond, [](const CommandBase*) { return 0; }, nullptr, nullptr);
        RegisterArgList(ArgumentList{"value"}, nullptr);
    }
    int first = 0;
    int second = 0;

private:
    static void SetFirst(CommandBase* c, const int& v) { static_cast<SwitchedSetterCommand*>(c)->first = v; }
    static void SetSecond(CommandBase* c, const int& v)
    {
        static_cast<SwitchedSetterCommand*>(c)->second = v;
    }
    void RunImpl() override {}
    std::uint64_t SizeOfImpl() const override { return sizeof(SwitchedSetterCommand); }
};

TEST(SharedSchema, AccessorsThatChangeBetweenConstructionsAreSeen)
{
    for (const bool throughModule : {false, true})
    {
        Builds builds(throughModule);
        // Includes both switches of setter and a repeat. The 7 must land in the member chosen for
        // this construction while the other stays 0; a setter kept from the previous one would
        // swap them.
        for (const bool intoFirst : {true, false, false, true, false})
        {
            const std::string context =
                (intoFirst ? "into the first" : "into the second") + std::string(builds.Way());
            const std::shared_ptr<SwitchedSetterCommand> command =
                builds.Build<SwitchedSetterCommand>(intoFirst);
            command->InitializeFrom({Int(7)});
            EXPECT_EQ(command->first, intoFirst ? 7 : 0) << context;
            EXPECT_EQ(command->second, intoFirst ? 0 : 7) << context;
        }
    }
}

/// Reads its own record between two registrations, as a constructor that logs its name might: the
/// record is then settled in the middle of the registrations that follow.
class ReadingCommand : public CommandBase
{
public:
    explicit ReadingCommand(bool readFirst)
    {
        RegisterCommandInfo("reading", L"Reads itself while it registers.");
        RegisterMember<&ReadingCommand::_a>("a", L"The first value.", In, Required);
        // By now the command's name and one property are registered, but no argument list. The
        // name therefore reads "reading" and the number of signatures is 0.
        if (readFirst)
        {
            nameSeen = GetName();
            signaturesSeen = GetReflectionInfo().GetNumberOfSignatures();
        }
        // From here on the registrations follow a possible read, and the record must still take in
        // "b", the return value and the argument list.
        RegisterMember<&ReadingCommand::_b>("b", L"The second value.", In, Optional);
        RegisterReturnMember<&ReadingCommand::_a>(L"The first value.");
        RegisterArgList(ArgumentList{"a", "b"}, nullptr);
    }
    std::string nameSeen;
    // Marks that no read took place, which 0 could not do because it is the count a read really
    // finds.
    int signaturesSeen = -1;

private:
    void RunImpl() override {}
    std::uint64_t SizeOfImpl() const override { return sizeof(ReadingCommand); }

    int _a = 0;
    int _b = 0;
};

TEST(SharedSchema, ARecordReadWhileItRegistersStillGetsEveryRegistration)
{
    for (const bool throughModule : {false, true})
    {
        Builds builds(throughModule);
        // Alternates and repeats the two forms, so a construction that reads meets a schema left
        // by one that did not, and the other way round.
        for (const bool readFirst : {false, true, true, false, true})
        {
            const std::string context =
                (readFirst ? "read while registering" : "not read") + std::string(builds.Way());
            const std::shared_ptr<ReadingCommand> built = builds.Build<ReadingCommand>(readFirst);
            ReadingCommand& command = *built;
            EXPECT_EQ(command.nameSeen, readFirst ? "reading" : "") << context;
            EXPECT_EQ(command.signaturesSeen, readFirst ? 0 : -1) << context;
            const ReflectionInfo& record = command.GetReflectionInfo();
            EXPECT_EQ(PropertyNames(record), (std::vector<std::string>{"a", "b"})) << context;
            EXPECT_EQ(record.GetNumberOfSignatures(), 1) << context;
            EXPECT_TRUE(record.ContainsOptionalProperties()) << context;
            // The return value is the first member, so the result is 4 and the 3 passed for "b"
            // does not affect it.
            EXPECT_EQ(ResultOf(command, {Int(4), Int(3)}), 4) << context;
        }
    }
}

} // namespace
