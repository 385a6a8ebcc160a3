// FailurePathsTest.cpp - Commands that fail while they register, convert or read their arguments.
#include "CommandBase_QDX.h"

#include "CommandsTestSupport.h"
#include "StrongTypeSingleton_QDX.h"
#include "VRMError.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

using namespace QDXTesting;
using QDXCommandsNamespace::IntType;
using QDXCommandsNamespace::WStringType;

/// Sees the implementation behind a property handle, to tell whether it outlived its command.
struct PropertyPeek : PropertyBase
{
    // A weak pointer observes the implementation without owning it, so keeping one does not extend
    // its life. Once the last owner is gone, expired() turns true.
    static std::weak_ptr<PropertyImplBase> Of(const PropertyBase& property) { return GetImplsPtr(property); }
};

/// Counts the objects alive, so a test sees members released by a constructor that threw.
struct LiveCount
{
    static int alive;
    LiveCount() { ++alive; }
    // Copies must be counted too, because each copy also runs the destructor; without this the
    // count would drop below the true number.
    LiveCount(const LiveCount&) { ++alive; }
    ~LiveCount() { --alive; }
};
int LiveCount::alive = 0;

// Selects the step at which the constructor below gives up. Nowhere lets it finish, and each of
// the others corresponds to one row of the test's case table.
enum class FailAt
{
    Nowhere,
    PropertyName,
    DuplicateProperty,
    SignatureWithUnknownProperty,
    RequiredAfterOptional,
    RenameWithBadName,
    OwnCode
};

/// Registers a name, a text property, a return value and an enumeration, then fails where it is told
/// to, before the rest of its registrations.
class HalfWayCommand : public CommandBase
{
public:
    // The handles go into a vector owned by the caller, since the object itself no longer exists
    // after its constructor has thrown. In that case C++ destroys the base and the members already
    // built, but does not run the destructor of this class.
    HalfWayCommand(FailAt failAt, std::vector<std::weak_ptr<PropertyImplBase>>& registered)
    {
        // The name is registered first because later error messages quote it, such as the
        // signature errors that mention halfWay.
        RegisterCommandInfo("halfWay", L"Fails while it registers.");
        // This property is required and the next one is optional. The RequiredAfterOptional case
        // depends on that difference.
        RegisterProperty<std::wstring, WStringType>(
            "label", L"A label.", EMPTY_DETAILED_DESCRIPTION, In, Required,
            [](CommandBase* c, const std::wstring& v) { Of(c)._label = v; },
            [](const CommandBase* c) { return Of(c)._label; }, nullptr, nullptr);
        RegisterProperty<int, IntType>(
            "count", L"How many.", EMPTY_DETAILED_DESCRIPTION, In, Optional,
            [](CommandBase* c, const int& v) { Of(c)._count = v; },
            [](const CommandBase* c) { return Of(c)._count; }, nullptr, nullptr);
        RegisterReturnValue<int, IntType>(
            L"The count.", EMPTY_DETAILED_DESCRIPTION, [](CommandBase* c, const int& v) { Of(c)._count = v; },
            [](const CommandBase* c) { return Of(c)._count; }, nullptr, nullptr);
        EnumInfo modes("modes", L"Modes.");
        modes.AddValue("One", 1);
        RegisterEnumeratedPropertyValues("count", modes);

        // Observers are collected before the failing step, so they exist whichever way the
        // constructor ends. The loop adds two, for "label" and "count", and the return value adds
        // the third.
        const PropertyManager& properties = GetReflectionInfo().GetProperties();
        for (PropertyManager::ConstIterator entry = properties.Begin(); entry != properties.End(); ++entry)
        {
            registered.push_back(PropertyPeek::Of(entry->second));
        }
        // The return value is kept apart from the property list, so it has to be fetched
        // separately. This local handle is released when the constructor is left, by return or by
        // exception.
        PropertyBase returnValue;
        GetReflectionInfo().GetReturnValueProperty().GetValue(returnValue);
        registered.push_back(PropertyPeek::Of(returnValue));

        // Declared before the switch because a jump to a case label may not skip the
        // initialisation of a variable still in scope.
        ArgumentList signature;
        switch (failAt)
        {
        case FailAt::Nowhere:
            break;
        // The space in the name is what gets it refused. If the call did not throw, control would
        // go on to the signature registration and the test would see no exception.
        case FailAt::PropertyName:
            RegisterProperty<int, IntType>(
                "bad name", L"", EMPTY_DETAILED_DESCRIPTION, In, Required, [](CommandBase*, const int&) {},
                [](const CommandBase*) { return 0; }, nullptr, nullptr);
            break;
        // A different value type does not make the name distinct: "label" is already taken by the
        // text property.
        case FailAt::DuplicateProperty:
            RegisterProperty<int, IntType>(
                "label", L"", EMPTY_DETAILED_DESCRIPTION, In, Required, [](CommandBase*, const int&) {},
                [](const CommandBase*) { return 0; }, nullptr, nullptr);
            break;
        // The two signature cases only fill the list here. Their error comes from the
        // RegisterArgList call after the switch, which compares the list with the registered
        // properties.
        case FailAt::SignatureWithUnknownProperty:
            signature.AddArgument("label");
            signature.AddArgument("missing");
            break;
        case FailAt::RequiredAfterOptional:
            // Optional "count" before required "label" is the forbidden order. The error names
            // "count", the argument that may not be followed by a required one.
            signature.AddArgument("count");
            signature.AddArgument("label");
            break;
        case FailAt::RenameWithBadName:
            // The command already has a valid name at this point, so this tests a failing second
            // registration. The dot is among the forbidden characters.
            RegisterCommandInfo("half.way", L"Renamed.");
            break;
        case FailAt::OwnCode:
            throw std::runtime_error("the feature library gave up");
        }
        // For Nowhere the signature is still empty, which is accepted.
        RegisterArgList(signature, nullptr);
    }

private:
    // An unchecked downcast. It holds because the accessors registered by this class are meant to
    // be called with a command of this class.
    static HalfWayCommand& Of(CommandBase* command) { return *static_cast<HalfWayCommand*>(command); }
    static const HalfWayCommand& Of(const CommandBase* command)
    {
        return *static_cast<const HalfWayCommand*>(command);
    }

    void RunImpl() override {}
    std::uint64_t SizeOfImpl() const override { return sizeof(HalfWayCommand); }

    // A member and not a base, so its count shows whether the members of a half-built command were
    // destroyed.
    LiveCount _live;
    std::wstring _label = std::wstring(64, L'x'); // on the heap
    int _count = 0;
};

TEST(CommandBaseFailurePaths, AConstructorThatThrowsHalfWayReleasesEverythingItRegistered)
{
    // A type cannot be stored in a table, so each row carries this tag, which is turned into a
    // template argument further down.
    enum Kind
    {
        InvalidArgument,
        LogicError,
        RuntimeError
    };
    struct Case
    {
        FailAt failAt;
        std::string message;
        Kind kind;
    };
    const Case cases[] = {
        {FailAt::PropertyName,
         "You attempted to register the following strong command property - \"bad name\" \nThe name of a "
         "strong command property should not have any spaces or any of the following special characters:  "
         "~`!@#$%^&*()-+=[{]};:'\",<.>/?\n",
         InvalidArgument},
        {FailAt::DuplicateProperty,
         "Attempted to add a property with the same name (label) as a previously added property.",
         LogicError},
        {FailAt::SignatureWithUnknownProperty,
         "The signature argument (missing) does not exist in the list of available properties for halfWay\n",
         LogicError},
        {FailAt::RequiredAfterOptional,
         "The signature argument (count) for the command (halfWay) cannot be followed by properties that are "
         "not optional.\n",
         LogicError},
        {FailAt::RenameWithBadName,
         "You attempted to register the following extension - \"half.way\" \nThe name of a extension should "
         "not have any spaces or any of the following special characters:  ~`!@#$%^&*()-+=[{]};:'\",<.>/?\n",
         InvalidArgument},
        {FailAt::OwnCode, "the feature library gave up", RuntimeError},
    };
    for (const Case& c : cases)
    {
        std::vector<std::weak_ptr<PropertyImplBase>> registered;
        // The command is local to the lambda, so it would be destroyed on return even if
        // construction succeeded.
        const auto construct = [&] { HalfWayCommand command(c.failAt, registered); };
        // MessageOf wants the exact type. A std::invalid_argument would therefore not pass for
        // std::logic_error, although it derives from it.
        const std::string message = c.kind == InvalidArgument ? MessageOf<std::invalid_argument>(construct)
                                    : c.kind == LogicError    ? MessageOf<std::logic_error>(construct)
                                                              : MessageOf<std::runtime_error>(construct);
        EXPECT_EQ(message, c.message) << "failing at " << static_cast<int>(c.failAt);
        // Three observers prove that registration got as far as intended. Without this check, an
        // early failure would leave the vector empty and the loop below would pass without testing
        // anything.
        ASSERT_EQ(registered.size(), 3u);
        for (const std::weak_ptr<PropertyImplBase>& property : registered)
        {
            // An implementation still alive here would mean that some owner, such as a reference
            // cycle or a global table, kept it after the constructor failed.
            EXPECT_TRUE(property.expired())
                << "a property outlived its command, failing at " << static_cast<int>(c.failAt);
        }
        EXPECT_EQ(LiveCount::alive, 0) << "failing at " << static_cast<int>(c.failAt);
    }

    // The same class still builds, and its properties die with it.
    std::vector<std::weak_ptr<PropertyImplBase>> registered;
    {
        // The inner block ends the command's life before the checks that follow, while the vector
        // of observers lives on.
        HalfWayCommand command(FailAt::Nowhere, registered);
        EXPECT_EQ(command.GetName(), "halfWay");
        // Exactly one while the command exists, which also confirms that the failed constructions
        // left nothing in the count.
        EXPECT_EQ(LiveCount::alive, 1);
    }
    EXPECT_EQ(LiveCount::alive, 0);
    for (const std::weak_ptr<PropertyImplBase>& property : registered)
    {
        EXPECT_TRUE(property.expired());
    }
}

/// (label, count) with a conversion function that throws what the test asks for.
class ConvertingCommand : public CommandBase
{
public:
    enum class Throw
    {
        Nothing,
        StandardError,
        Number,
        HostError
    };
    // Static, so a test can choose the failure before it builds a command, and the static Convert
    // function can read it without an object.
    static Throw what;
    static VRMError* hostError;

    ConvertingCommand()
    {
        RegisterCommandInfo("converting", L"Converts its arguments.");
        RegisterProperty<std::wstring, WStringType>(
            "label", L"A label.", EMPTY_DETAILED_DESCRIPTION, In, Required,
            [](CommandBase* c, const std::wstring& v) { Of(c).label = v; },
            [](const CommandBase* c) { return Of(c).label; }, nullptr, nullptr);
        RegisterProperty<int, IntType>(
            "count", L"How many.", EMPTY_DETAILED_DESCRIPTION, In, Required,
            [](CommandBase* c, const int& v) { Of(c).count = v; },
            [](const CommandBase* c) { return Of(c).count; }, nullptr, nullptr);
        ArgumentList signature;
        signature.AddArgument("label");
        signature.AddArgument("count");
        // The conversion function belongs to this one signature and is passed as a plain function
        // pointer, so it cannot capture any state.
        RegisterArgList(std::move(signature), &Convert);
    }

    std::wstring label = L"none";
    int count = 0;

private:
    static ConvertingCommand& Of(CommandBase* command) { return *static_cast<ConvertingCommand*>(command); }
    static const ConvertingCommand& Of(const CommandBase* command)
    {
        return *static_cast<const ConvertingCommand*>(command);
    }

    // Runs after the arguments have been stored in the properties, as the test shows by finding
    // them set after the throw.
    static void Convert(CommandBase*)
    {
        switch (what)
        {
        case Throw::Nothing:
            return;
        case Throw::StandardError:
            // The long text checks that the message built around it is not cut off: all 3000
            // characters must come through.
            throw std::out_of_range(std::string(3000, 'r'));
        case Throw::Number:
            // Not derived from std::exception, so it has no text to quote.
            throw 42;
        case Throw::HostError:
            // Throws the pointer, not the object, so a handler has to catch VRMError*. The object
            // stays owned by the test.
            throw hostError;
        }
    }

    void RunImpl() override {}
    std::uint64_t SizeOfImpl() const override { return sizeof(ConvertingCommand); }
};
ConvertingCommand::Throw ConvertingCommand::what = ConvertingCommand::Throw::Nothing;
VRMError* ConvertingCommand::hostError = nullptr;

class ReflectionInfoFailurePaths : public ProcessStateTest
{
protected:
    void TearDown() override
    {
        // The selector is static and would carry over into the next test. The base version must
        // still be called, since it resets the contract switch and the error manager.
        ConvertingCommand::what = ConvertingCommand::Throw::Nothing;
        ProcessStateTest::TearDown();
    }
};

TEST_F(ReflectionInfoFailurePaths, AThrowingConversionFunctionKeepsWhatWasSetAndHoldsNoArgument)
{
    const std::string prefix = "Could not set the properties using the arguments that were passed in. The "
                               "argument overload method for converting threw an exception with the "
                               "following message:\n";
    const struct
    {
        ConvertingCommand::Throw what;
        std::string message;
    } cases[] = {
        {ConvertingCommand::Throw::StandardError, prefix + std::string(3000, 'r')},
        {ConvertingCommand::Throw::Number, prefix + "Unknown Exception"},
    };
    for (const auto& c : cases)
    {
        ConvertingCommand::what = c.what;
        ConvertingCommand command;
        // The vector holds the sole reference to each value, which gives the count of 1 checked
        // below. A temporary list would leave nothing to inspect.
        const Arguments arguments = {Text(L"long enough to live on the heap"), Int(7)};
        // Both kinds of failure arrive as std::logic_error: the thrown text follows the prefix,
        // and for the number 42 the words "Unknown Exception" take its place.
        EXPECT_EQ(MessageOf<std::logic_error>([&] { command.InitializeFrom(arguments); }), c.message);
        // There is no rollback: the properties keep the values of the failed call.
        EXPECT_EQ(command.label, L"long enough to live on the heap");
        EXPECT_EQ(command.count, 7);
        for (const std::shared_ptr<WeakValue>& argument : arguments)
        {
            // A count of 2 would mean that the command or its reflection data still held the
            // argument after the exception.
            EXPECT_EQ(argument.use_count(), 1) << "the failed call kept an argument";
        }

        // The command is not spoilt: a later call goes through.
        ConvertingCommand::what = ConvertingCommand::Throw::Nothing;
        command.InitializeFrom({Text(L"b"), Int(8)});
        EXPECT_EQ(command.count, 8);
    }

    VRMError hostError(L"host");
    ConvertingCommand::hostError = &hostError;
    // A host error is the exception to the wrapping: it passes through as the same pointer.
    // MessageOf catches only standard exceptions, so the test needs its own try block.
    ConvertingCommand::what = ConvertingCommand::Throw::HostError;
    ConvertingCommand command;
    try
    {
        command.InitializeFrom({Text(L"c"), Int(9)});
        ADD_FAILURE() << "no exception";
    }
    catch (VRMError* error)
    {
        EXPECT_EQ(error, &hostError);
    }
    // As with the wrapped errors, the argument was stored before the conversion function threw.
    EXPECT_EQ(command.count, 9);
}

/// A value whose strong type cannot read it: reading a weak value that holds one throws.
struct Fragile
{
    std::wstring text;
};

// Wrapping a Fragile in a weak value works, but reading it back throws. This places the failure in
// the extraction of an argument, before any setter or conversion function is involved.
class FragileType final : public QDXCommandsNamespace::StrongTypeSingleton<FragileType, Fragile>
{
public:
    static constexpr bool IsESPrimitiveType = false;
    static constexpr const char* ClassWord = "Fragile";
    // Chooses between a standard exception and a thrown int, so that both kinds can be followed
    // through the same path.
    static bool throwStandard;

private:
    // The base template needs access to the private constructor and the private instance pointer.
    friend StrongTypeSingleton<FragileType, Fragile>;
    FragileType() : StrongTypeSingleton("QDXTestFragile", L"Cannot be read.") {}
    // Undefined yields a default Fragile without touching the throwing read, so an undefined
    // argument is acceptable for this type.
    bool GetFromUndefinedImpl(Fragile& value) const override
    {
        value = Fragile();
        return true;
    }
    // Does not return normally in either branch, so the output value is left alone.
    bool GetImpl(const WeakValue&, Fragile&) const override
    {
        if (throwStandard)
        {
            throw std::runtime_error("cannot read a fragile value");
        }
        throw 7;
    }
    static std::shared_ptr<FragileType> _instance;
};
// A static data member declared in the class needs this one definition outside it.
std::shared_ptr<FragileType> FragileType::_instance;
bool FragileType::throwStandard = true;

/// (count, fragile) and the optional fragile "spare".
class FragileCommand : public CommandBase
{
public:
    FragileCommand()
    {
        RegisterCommandInfo("fragile", L"Takes fragile values.");
        RegisterProperty<int, IntType>(
            "count", L"How many.", EMPTY_DETAILED_DESCRIPTION, In, Required,
            [](CommandBase* c, const int& v) { Of(c).count = v; },
            [](const CommandBase* c) { return Of(c).count; }, nullptr, nullptr);
        RegisterProperty<Fragile, FragileType>(
            "value", L"A fragile value.", EMPTY_DETAILED_DESCRIPTION, In, Required,
            [](CommandBase* c, const Fragile& v) { Of(c).value = v; },
            [](const CommandBase* c) { return Of(c).value; }, nullptr, nullptr);
        // Being optional makes "spare" reachable through an options object, unlike the two
        // required properties. It shares its storage with "value".
        RegisterProperty<Fragile, FragileType>(
            "spare", L"Another one.", EMPTY_DETAILED_DESCRIPTION, In, Optional,
            [](CommandBase* c, const Fragile& v) { Of(c).value = v; },
            [](const CommandBase* c) { return Of(c).value; }, nullptr, nullptr);
        ArgumentList signature;
        signature.AddArgument("count");
        signature.AddArgument("value");
        RegisterArgList(std::move(signature), nullptr);
        // A second signature without positional arguments; the test also calls the command with
        // nothing but an options object.
        RegisterArgList(ArgumentList(), nullptr);
    }

    int count = 0;
    Fragile value;

private:
    static FragileCommand& Of(CommandBase* command) { return *static_cast<FragileCommand*>(command); }
    static const FragileCommand& Of(const CommandBase* command)
    {
        return *static_cast<const FragileCommand*>(command);
    }

    void RunImpl() override {}
    std::uint64_t SizeOfImpl() const override { return sizeof(FragileCommand); }
};

class StrongTypeFailurePaths : public ProcessStateTest
{
protected:
    void TearDown() override
    {
        // Later tests expect the standard exception by default, so the static switch is restored
        // even when a test ends early.
        FragileType::throwStandard = true;
        ProcessStateTest::TearDown();
    }
};

TEST_F(StrongTypeFailurePaths, AnExtractThatThrowsPassesItsErrorOnBeforeAnyPropertyIsSet)
{
    const std::shared_ptr<WeakValue> fragile = FragileType::CreateWeakValue(Fragile{std::wstring(40, L'f')});

    // Positional: matching reads every argument before the first is stored.
    FragileCommand command;
    EXPECT_EQ(MessageOf<std::runtime_error>(
                  [&] {
                      command.InitializeFrom({Int(5), fragile});
                  }),
              "cannot read a fragile value");
    // If arguments were stored as they were read, count would be 5 by now, because Int(5) comes
    // before the fragile value.
    EXPECT_EQ(command.count, 0);

    // Through an options object: its value is read back into a weak value, which must be released.
    std::shared_ptr<CommandBase> options = std::make_shared<FragileCommand>();
    EXPECT_EQ(MessageOf<std::runtime_error>([&] { command.InitializeFrom({OptionsValue(options)}); }),
              "cannot read a fragile value");
    // Only the test's own pointer is left, so the failed read did not keep a share of the options
    // command.
    EXPECT_EQ(options.use_count(), 1);

    // Something else than a standard exception passes on just as well.
    FragileType::throwStandard = false;
    try
    {
        command.InitializeFrom({Int(5), fragile});
        ADD_FAILURE() << "no exception";
    }
    catch (int thrown)
    {
        // The int arrives with its type and value intact, neither wrapped nor replaced by a
        // standard error.
        EXPECT_EQ(thrown, 7);
    }
    EXPECT_EQ(command.count, 0);
    // The argument lists were temporaries and are gone, so any count above 1 would be a reference
    // left behind by a failed call.
    EXPECT_EQ(fragile.use_count(), 1);

    // The undefined value never reaches the throwing read.
    command.InitializeFrom({Int(6), Undefined()});
    // The switch still selects the thrown int here, so a read of the undefined argument would have
    // ended the test with an exception.
    EXPECT_EQ(command.count, 6);
    // The empty text comes from the default Fragile supplied for undefined.
    EXPECT_EQ(command.value.text, L"");
}

} // namespace
