// QDXStrongModuleFailedRegistrationTest.cpp - A registration that fails while a module initialises names
// its command and the registration, and leaves the library's exception as it was.
#include "ModuleFixture.h"

#include "CommandDefinition_QDX.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace
{

// A command with a bed size that registers one thing wrongly, or none; a constructor command when asked.
enum class Flaw
{
    // The class itself registers cleanly here; RegisterTwice uses it so that the failure comes
    // from the second Register call and not from the constructor.
    None,
    CommandName,
    PropertyName,
    Values,
    Signature
};

// The flaw is a template argument, so each one yields its own default-constructible type, which
// Create<Command> can name without passing any state.
template <Flaw flaw, bool isConstructor = false> class Flawed : public CommandBase
{
public:
    // Changes the name the test expects in the failure text: "A.B.Water" for a constructor
    // command, "A.B.water" otherwise.
    bool IsAConstructor() const override { return isConstructor; }

    // The registrations run in a fixed order, and the first that throws ends the constructor. A
    // bad command name therefore fails before any name is registered, which is why that case
    // expects "A command of A.B" instead of "A.B.water".
    Flawed()
    {
        RegisterCommandInfo(flaw == Flaw::CommandName ? "wa ter" : "water", L"Waters a bed.");
        RegisterMember<&Flawed::_size>(flaw == Flaw::PropertyName ? "bed size" : "size", L"The size.", In,
                                       Required);
        // The property "size" is a double, while enumerated values need an int property, so this
        // call throws because of the type.
        if (flaw == Flaw::Values)
        {
            RegisterEnumeratedPropertyValues("size", EnumInfo());
        }
        // No property "mode" is ever registered, so the longer list refers to an unknown argument.
        RegisterArgList(flaw == Flaw::Signature ? ArgumentList{"size", "mode"} : ArgumentList{"size"});
    }

private:
    void RunImpl() override {}

    double _size = 0.0;
};

struct Mow
{
    double height = 0.0;
    void operator()() const {}
};
struct Rake
{
    int mode = 0;
    void operator()() const {}
};
struct Count
{
    int operator()() const { return 1; }
};

} // namespace

// The space in "cut height" makes the property name invalid; the test expects the error from
// RegisterDefined<Mow>, while the module initialises.
QDX_COMMAND(Mow, "mow", L"Mows the lawn.").Input<&Mow::height>("cut height", L"How high.");
// Count returns an int but its definition has no .Returns(description), which is the error its
// case expects.
QDX_COMMAND(Count, "count", L"Counts the beds.");
// The type is right, since mode is an int, but "Fan" appears twice and the input values must be
// unique.
QDX_COMMAND(Rake, "rake", L"Rakes the leaves.").Input<&Rake::mode>("mode", L"How.", Enumerated{"Fan", "Fan"});

namespace ModulesTest
{
namespace
{

// The temporary Command is built before Register is entered, so a flaw thrown by the constructor
// surfaces while the argument is being evaluated.
template <class Command> void RegisterOne(QDXStrongModule& module)
{
    module.Register(Command(), &Create<Command>);
}

// The first call succeeds and the second brings the same name, "water", so the error concerns the
// whole command and no single property.
void RegisterTwice(QDXStrongModule& module)
{
    RegisterOne<Flawed<Flaw::None>>(module);
    RegisterOne<Flawed<Flaw::None>>(module);
}

template <class T> void RegisterDefined(QDXStrongModule& module)
{
    QDXCommandsNamespace::RegisterCommands<T>(module);
}

// A failure caught inside, then another error: the second is no registration's.
void CatchThenFail(QDXStrongModule& module)
{
    try
    {
        RegisterOne<Flawed<Flaw::PropertyName>>(module);
    }
    catch (const std::invalid_argument&)
    {
    }
    throw std::logic_error("The garden is closed.");
}

// Throws without attempting a registration, so the expected failed text is empty.
void NotACommand(QDXStrongModule&)
{
    throw std::logic_error("The garden is closed.");
}

// Carries the function of the current case to InitializeRoot, which receives nothing but the
// module. It must be set before the root is initialised.
QDXStrongModule::InitializationFunction child = nullptr;

// The child's namespace "B" under the root's "A" gives the "A.B" prefix of the expected texts. An
// error in the child has to pass through AddAndInitialize to reach the test.
void InitializeRoot(QDXStrongModule& module)
{
    module.AddAndInitialize(
        std::make_shared<QDXStrongModule>("ModulesTestGarden", L"A garden.", "B", child, nullptr));
}

const char* const badPropertyName =
    "You attempted to register the following strong command property - \"bed size\" \nThe name of a strong "
    "command property should not have any spaces or any of the following special characters: "
    " ~`!@#$%^&*()-+=[{]};:'\",<.>/?\n";

TEST(QDXStrongModule, AFailedRegistrationNamesItsCommandAndLeavesTheErrorAsItWas)
{
    // Declared before the modules, so it is destroyed after them.
    const ModuleStateCheck check;
    const struct
    {
        QDXStrongModule::InitializationFunction initialize;
        const char* failed;
        const char* message;
    } cases[] = {
        {&RegisterOne<Flawed<Flaw::PropertyName>>, "A.B.water could not register the property bed size",
         badPropertyName},
        {&RegisterOne<Flawed<Flaw::PropertyName, true>>, "A.B.Water could not register the property bed size",
         badPropertyName},
        {&RegisterOne<Flawed<Flaw::CommandName>>, "A command of A.B could not register its name wa ter",
         "You attempted to register the following extension - \"wa ter\" \nThe name of a extension should "
         "not "
         "have any spaces or any of the following special characters:  ~`!@#$%^&*()-+=[{]};:'\",<.>/?\n"},
        {&RegisterOne<Flawed<Flaw::Values>>, "A.B.water could not register the values of size",
         "Attempted to register a property (size) of type double as an enumerated value. Enumerated values "
         "can "
         "only be assigned to properties that have 'int' as its base type."},
        {&RegisterOne<Flawed<Flaw::Signature>>, "A.B.water could not register the signature (size, mode)",
         "The signature argument (mode) does not exist in the list of available properties for water\n"},
        {&RegisterTwice, "A.B.water could not be registered",
         "Attempted to add a strong command with the same extension name (water) as a strong command "
         "previously added to this module."},
        {&RegisterDefined<Rake>, "A.B.rake could not register the values of mode",
         "Duplicate input value. THe input value must be unique"},
        {&RegisterDefined<Count>, "A.B.count could not register the return value",
         "The command count returns a value: its definition gives it a text with .Returns(description)."},
        {&RegisterDefined<Mow>, "A.B.mow could not register the property cut height",
         "You attempted to register the following strong command property - \"cut height\" \nThe name of a "
         "strong command property should not have any spaces or any of the following special characters: "
         " ~`!@#$%^&*()-+=[{]};:'\",<.>/?\n"},
        {&CatchThenFail, "", "The garden is closed."},
        {&NotACommand, "", "The garden is closed."},
    };
    for (const auto& c : cases)
    {
        child = c.initialize;
        QDXStrongModule root("ModulesTestRoot", L"", "A", &InitializeRoot, nullptr);
        try
        {
            root.Initialize();
            // ADD_FAILURE does not throw, so the loop goes on to the next case.
            ADD_FAILURE() << "no exception for " << c.failed;
        }
        catch (const std::exception& error)
        {
            EXPECT_EQ(QDXStrongModule::FailedRegistration(error), c.failed);
            // The std::string makes this a comparison of contents; two plain char pointers would
            // be compared by address.
            EXPECT_EQ(std::string(error.what()), c.message) << "for " << c.failed;
        }
    }
}

// Without a namespace there is no "A.B" to name, so the text falls back to the module's own name,
// ModulesTestRoot.
TEST(QDXStrongModule, AFailedRegistrationInARootWithoutNamespaceNamesItsModule)
{
    const ModuleStateCheck check;
    QDXStrongModule root("ModulesTestRoot", L"", "", &RegisterOne<Flawed<Flaw::CommandName>>, nullptr);
    try
    {
        root.Initialize();
        ADD_FAILURE() << "no exception";
    }
    catch (const std::invalid_argument& error)
    {
        // Reaching this handler also shows that the exception kept its type, as any other type
        // would escape the catch and fail the test.
        EXPECT_EQ(QDXStrongModule::FailedRegistration(error),
                  "A command of the module ModulesTestRoot could not register its name wa ter");
    }
}

} // namespace
} // namespace ModulesTest
