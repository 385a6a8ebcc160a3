// QDXStrongModuleDispatchTest.cpp - Running script calls by module and extension name.
#include "ModuleFixture.h"
#include "RecordingApplicationServices.h"

#include "CommandOptionsConstructor_QDX.h"
#include "QDXErrorManager_QDX.h"
#include "QDXServiceSetCollectionBase_QDX.h"
#include "StandardTypes_QDX.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace ModulesTest
{
namespace
{

using QDXCommandsNamespace::DoubleType;
using QDXCommandsNamespace::IntType;
using QDXCommandsNamespace::WStringType;
using Arguments = QDXStrongModule::Arguments;

// An empty pointer or a value of another type records a test failure and yields 0.0. The pointer
// is tested before Get dereferences it, so a missing result fails the test instead of crashing it.
double DoubleOf(const std::shared_ptr<WeakValue>& value)
{
    double result = 0.0;
    EXPECT_TRUE(value && DoubleType::Get(*value, result));
    return result;
}

/// A "CommandOptions" value made by hand around an options command; it does not own the pointer.
std::shared_ptr<WeakValue> OptionsValue(std::shared_ptr<CommandBase>& options)
{
    // The data is the address of the caller's shared_ptr, not of the command it holds. That
    // variable must therefore outlive the returned value, which is why the tests keep it as a
    // local declared before their arguments. The non-const reference parameter also stops a
    // temporary from being passed.
    void* data = &options;
    return std::make_shared<WeakValue>(data, "CommandOptions", false);
}

TEST(QDXStrongModule, RunCommandReportsMissingModulesAndCommands)
{
    const ModuleStateCheck check;
    Arguments none;
    // Called before any module has been constructed, so the complaint is about the missing table.
    // Once the tree exists, an unknown name gives a different message, which the first case below
    // covers.
    EXPECT_EQ(MessageOf<std::logic_error>(
                  [&] { QDXStrongModule::RunCommand("ModulesTestShapes", "rotate", none); }),
              "Attempted to use NULL modules table.");

    ShapesTree tree;
    // Command lookup uses the name as seen by scripts, with exact case: the command registered as
    // "Rotate" answers to rotate, and the constructor "sphere" to Sphere. The last case asks the
    // root for a command that its child holds, which shows that the search does not descend into
    // child modules.
    const struct
    {
        const char* module;
        const char* command;
        const char* message;
    } cases[] = {
        {"ModulesTestMissing", "rotate", "Attempted to access non-existent module by name."},
        {"ModulesTestShapes", "Rotate", "Attempted to access non-existent construction function by name."},
        {"ModulesTestShapes", "sphere", "Attempted to access non-existent construction function by name."},
        {"ModulesTestRoot", "rotate", "Attempted to access non-existent construction function by name."},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(
            MessageOf<std::logic_error>([&] { QDXStrongModule::RunCommand(c.module, c.command, none); }),
            c.message)
            << "for " << c.module << " " << c.command;
    }
}

TEST(QDXStrongModule, RunCommandRunsAFreshCommandAndReturnsItsValue)
{
    const ModuleStateCheck check;
    ShapesTree tree;

    // The values stand in the order of the signature (label, size, [count]), with the optional
    // count given so that it can be told from its default of 1.
    Arguments byLabel{WStringType::CreateWeakValue(L"crate"), DoubleType::CreateWeakValue(2.5),
                      IntType::CreateWeakValue(5)};
    // Taken after the tree is built, because RegisterShapes itself constructs a BoxCommand to
    // register it. The counter is static and carries over from earlier tests, so just the
    // difference has a meaning.
    const int constructedBefore = BoxCommand::constructed;
    // The return value is twice the size, 2 * 2.5 = 5.0, while lastCount reveals the count that
    // the run itself saw.
    EXPECT_EQ(DoubleOf(QDXStrongModule::RunCommand("ModulesTestShapes", "box", byLabel)), 5.0);
    EXPECT_EQ(BoxCommand::lastCount, 5);

    // The second call sees a new command whose count is back at its default.
    Arguments bySize{DoubleType::CreateWeakValue(1.5)};
    EXPECT_EQ(DoubleOf(QDXStrongModule::RunCommand("ModulesTestShapes", "box", bySize)), 3.0);
    EXPECT_EQ(BoxCommand::lastCount, 1);
    // One construction for each of the two calls. A command reused between calls would give less
    // than 2 and could also carry the count of 5 over into the second call.
    EXPECT_EQ(BoxCommand::constructed - constructedBefore, 2);
    // The caller's vector still holds its single argument, so the optional or defaulted properties
    // were not appended to it.
    EXPECT_EQ(bySize.size(), 1u);
}

TEST(QDXStrongModule, ACommandWithoutReturnValueYieldsANullWeakValue)
{
    const ModuleStateCheck check;
    ShapesTree tree;
    const int runsBefore = RotateCommand::runs;
    Arguments none;
    const std::shared_ptr<WeakValue> result =
        QDXStrongModule::RunCommand("ModulesTestShapes", "rotate", none);
    // The absence of a return value is expressed by a WeakValue that reports IsNull, not by an
    // empty pointer. The assertion has to stop the test here, since the next line dereferences the
    // result.
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->IsNull());
    EXPECT_EQ(RotateCommand::runs - runsBefore, 1);
}

TEST(QDXStrongModule, RunCommandCopiesOutputsIntoATrailingOptionsObject)
{
    const ModuleStateCheck check;
    ShapesTree tree;
    auto box = std::make_shared<BoxCommand>();
    // The count is neither the default 1 nor passed as an argument, so a lastCount of 7 can come
    // just from the options object.
    box->SetCount(7);
    // Both pointers share one command. OptionsValue needs a shared_ptr<CommandBase> variable to
    // point at, while box keeps the access to SetCount and Volume.
    std::shared_ptr<CommandBase> options = box;
    const std::shared_ptr<WeakValue> size = DoubleType::CreateWeakValue(2.0);
    const std::shared_ptr<WeakValue> optionsValue = OptionsValue(options);
    Arguments arguments{size, optionsValue};

    EXPECT_EQ(DoubleOf(QDXStrongModule::RunCommand("ModulesTestShapes", "box", arguments)), 4.0);
    EXPECT_EQ(BoxCommand::lastCount, 7);
    // The run happens on a fresh command, so the volume 2 * 2 * 2 = 8 can appear in box just by
    // being copied back after the run.
    EXPECT_EQ(box->Volume(), 8.0);
    // Elements are compared as pointers: the caller's vector must still hold the same two objects
    // in the same order, with the trailing options value neither removed nor replaced.
    EXPECT_EQ(arguments, (Arguments{size, optionsValue}));
}

TEST(QDXStrongModule, AnOptionsObjectServedTheHostsWayCarriesValuesBothWays)
{
    const ModuleStateCheck check;
    using QDXCommandsNamespace::StrongTypeBase;
    ShapesTree tree;
    // Creating a command by its full name reads process-wide maps that initializing the tree does
    // not fill for this purpose, so the extensions are registered with the application first.
    RegisterAllWithApp(tree.Shapes());

    // createOptions: a companion around a fresh command of the extension, run without arguments.
    CommandOptionsConstructor companion(QDXStrongModule::CreateStrongCommandFromExtensionName(L"A.B.box"));
    // The options value is the companion's return value, so the companion has to run before it is
    // read.
    companion.Run(nullptr);
    const std::shared_ptr<WeakValue> options = companion.GetReflectionInfo().GetReturnValue();
    ASSERT_EQ(options->GetRootName(), "CommandOptions");
    // The property is set by name through the value's data pointer, without access to a
    // BoxCommand. The 7 must then show up in lastCount, and the volume 8 is read back along the
    // same way.
    StrongTypeBase::SetPropertyValue(options->GetData(), "CommandOptions", "count",
                                     IntType::CreateWeakValue(7));

    Arguments arguments{DoubleType::CreateWeakValue(2.0), options};
    EXPECT_EQ(DoubleOf(QDXStrongModule::RunCommand("ModulesTestShapes", "box", arguments)), 4.0);
    EXPECT_EQ(BoxCommand::lastCount, 7);
    EXPECT_EQ(DoubleOf(StrongTypeBase::GetPropertyValue(options->GetData(), "CommandOptions", "volume")),
              8.0);
}

TEST(QDXStrongModule, AFailingRunPassesThroughAndLeavesTheOptionsObjectAlone)
{
    const ModuleStateCheck check;
    ShapesTree tree;
    auto box = std::make_shared<BoxCommand>();
    std::shared_ptr<CommandBase> options = box;
    // With a size of -1, RunImpl sets the volume of the running command to -1 and then throws. A
    // volume of -1 in box would thus mean that outputs were copied out despite the failure; 0.0 is
    // its untouched initial value.
    Arguments arguments{DoubleType::CreateWeakValue(-1.0), OptionsValue(options)};

    EXPECT_EQ(MessageOf<std::runtime_error>(
                  [&] { QDXStrongModule::RunCommand("ModulesTestShapes", "box", arguments); }),
              "The size must not be negative.");
    EXPECT_EQ(box->Volume(), 0.0);

    // Two integers fit neither signature: (size) takes one argument, and the longer one starts
    // with a text label. The error is std::invalid_argument here, unlike the std::logic_error of a
    // failed lookup.
    Arguments mismatched{IntType::CreateWeakValue(1), IntType::CreateWeakValue(2)};
    EXPECT_EQ(MessageOf<std::invalid_argument>(
                  [&] { QDXStrongModule::RunCommand("ModulesTestShapes", "box", mismatched); }),
              "The arguments passed in for box do not match any of the available signatures\n");
}

/// Puts the expected-failure manager back to idle, however the test ends.
struct IdleErrorManager
{
    // The manager's state is static and would otherwise reach later tests. A destructor does the
    // reset because a failing ASSERT returns from the test body early.
    ~IdleErrorManager()
    {
        QDXErrorManager::InitializeQDXErrorManager();
        QDXErrorManager::IsExpectFailureCommand = false;
    }
};

TEST(QDXStrongModule, ASuppressedFailureStillCopiesOutAndReturnsTheValue)
{
    const ModuleStateCheck check;
    const IdleErrorManager idle;
    QDXTesting::RecordingApplicationScope application;
    ShapesTree tree;
    auto box = std::make_shared<BoxCommand>();
    std::shared_ptr<CommandBase> options = box;
    // A successful run first brings the volume to 8.0, so that the -1.0 expected after the failing
    // run is a real change made by that second copy-out.
    Arguments succeeding{DoubleType::CreateWeakValue(2.0), OptionsValue(options)};
    QDXStrongModule::RunCommand("ModulesTestShapes", "box", succeeding);
    ASSERT_EQ(box->Volume(), 8.0);

    // Announced as the host's expect-failure command does once its own report is consumed.
    QDXErrorManager::RegisterMessages({L"The size must not be negative."}, QDXErrorManager::EFAIL);
    QDXErrorManager::IsExpectFailureCommand = false;
    Arguments failing{DoubleType::CreateWeakValue(-1.0), OptionsValue(options)};
    // RunImpl throws before it assigns _result, so the returned value is the initial 0.0 of the
    // fresh command. DoubleOf separately checks that a double came back at all, so a missing value
    // would not pass as 0.0.
    EXPECT_EQ(DoubleOf(QDXStrongModule::RunCommand("ModulesTestShapes", "box", failing)), 0.0);
    EXPECT_EQ(box->Volume(), -1.0) << "the failed command's outputs are copied out as after a success";
    // The whole list is compared, so an additional message would fail the test as well as a
    // missing one.
    EXPECT_EQ(application.services.printed,
              (std::vector<QDXTesting::PrintedMessage>{
                  {IQDXApplicationCoreServices::Message,
                   L"EXPECTED FAILURE - A throw from \"box\" command has been suppressed by a preceding "
                   L"App.expectFailure command"}}));
}

/// Reaches the module map itself, to plant an entry that holds no module.
class ModuleMapAccess : public QDXStrongModule
{
public:
    using QDXStrongModule::Modules;
};

TEST(QDXStrongModule, AModuleMapEntryWithoutAModuleIsReported)
{
    const ModuleStateCheck check;
    ShapesTree tree;
    struct PlantedEntry
    {
        // The key exists but its module pointer is null. This differs from an unknown name, whose
        // lookup fails earlier with the message about a non-existent module.
        PlantedEntry() { ModuleMapAccess::Modules()["ModulesTestNull"] = nullptr; }
        // The variable is declared after the tree and is destroyed before it, so the entry is gone
        // before the tree is torn down and before ModuleStateCheck expects the map itself to be
        // gone.
        ~PlantedEntry() { ModuleMapAccess::Modules().erase("ModulesTestNull"); }
    } planted;

    Arguments none;
    EXPECT_EQ(
        MessageOf<std::logic_error>([&] { QDXStrongModule::RunCommand("ModulesTestNull", "rotate", none); }),
        "Unable to look up module by name.");
    EXPECT_EQ(MessageOf<std::logic_error>([] { QDXStrongModule::GetByName("ModulesTestNull"); }),
              "Unable to look up module by name.");
}

// A construction function that can be called but yields no command, in contrast to registering a
// null function pointer.
std::shared_ptr<CommandBase> NoCommand()
{
    return nullptr;
}

TEST(QDXStrongModule, ConstructCommandRejectsUnknownNamesAndEmptyResults)
{
    const ModuleStateCheck check;
    // The module is not initialized; the commands are registered on it directly, so that two of
    // them can be given unusable construction functions.
    QDXStrongModule module("ModulesTestRoot", L"", "", &InitializeNothing, nullptr);
    module.Register(BoxCommand(), &Create<BoxCommand>);
    module.Register(RotateCommand(), nullptr);
    module.Register(SphereCommand(), &NoCommand);

    EXPECT_EQ(module.ConstructCommand("box")->GetName(), "box");
    // Both temporaries live until the end of the full expression, so their addresses can differ
    // just because two separate commands were made.
    EXPECT_NE(module.ConstructCommand("box"), module.ConstructCommand("box"));
    // Box fails on its case, since the command is seen as box. Sphere has a function that returns
    // nothing and rotate has no function at all; both are known names and share one message.
    const struct
    {
        const char* name;
        const char* message;
    } cases[] = {
        {"Box", "Attempted to access non-existent construction function by name."},
        {"Sphere", "Problem accessing construction function by name."},
        {"rotate", "Problem accessing construction function by name."},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(MessageOf<std::logic_error>([&] { module.ConstructCommand(c.name); }), c.message)
            << "for " << c.name;
    }
}

TEST(QDXStrongModule, GetServiceSetCollectionAsksTheRegisteredGetterAfreshAndKeepsTheLast)
{
    const ModuleStateCheck check;
    using QDXTesting::ApplicationCollectionName;
    using QDXTesting::ScopedCollectionGetter;
    QDXStrongModule module("ModulesTestRoot", L"", "", &InitializeNothing, nullptr);
    // Removes the getter for the whole test, so the first call has nothing to ask and nothing kept
    // from before. The scopes below put their own getter on top and return to this state when they
    // end.
    ScopedCollectionGetter<ApplicationCollectionName> noGetter{QDXTesting::NoGetter()};
    EXPECT_EQ(module.GetServiceSetCollection(), nullptr);

    // Kept as a raw pointer so that the test itself does not prolong the life of the collection.
    // It is used for comparison and is not dereferenced.
    QDXServiceSetCollectionBase* seen = nullptr;
    {
        QDXTesting::RecordingApplicationScope application;
        seen = &application.Collection();
        EXPECT_EQ(module.GetServiceSetCollection(), seen);
    }
    // Without a getter the module keeps, and keeps alive, what it obtained last.
    EXPECT_EQ(module.GetServiceSetCollection(), seen);
    {
        // A getter that returns an empty pointer is not the same as no getter: its null answer
        // replaces the collection kept so far. The last check, again without a getter, therefore
        // finds null and not the earlier collection.
        ScopedCollectionGetter<ApplicationCollectionName> empty{
            std::shared_ptr<QDXServiceSetCollectionBase>()};
        EXPECT_EQ(module.GetServiceSetCollection(), nullptr);
    }
    EXPECT_EQ(module.GetServiceSetCollection(), nullptr);
}

TEST(QDXStrongModule, CreateStrongCommandFromExtensionNameFindsRegisteredExtensions)
{
    const ModuleStateCheck check;
    ShapesTree tree;
    RegisterAllWithApp(tree.Shapes());

    const std::shared_ptr<CommandBase> box =
        QDXStrongModule::CreateStrongCommandFromExtensionName(L"A.B.box");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetName(), "box");
    // The first command is still held by box, so its address cannot be reused and the inequality
    // proves that a new command was created.
    EXPECT_NE(QDXStrongModule::CreateStrongCommandFromExtensionName(L"A.B.box"), box);
    EXPECT_EQ(QDXStrongModule::CreateStrongCommandFromExtensionName(L"A.B.Sphere")->GetName(), "sphere");

    // The full name is matched with exact case and with its namespaces: the constructor is found
    // as Sphere but not as sphere, and box alone is not enough.
    const struct
    {
        const wchar_t* name;
        const char* message;
    } cases[] = {
        {L"A.B.sphere",
         "A.B.sphere does not exist. We are not able to find this extension. Is the spelling correct?"},
        {L"box", "box does not exist. We are not able to find this extension. Is the spelling correct?"},
        // Characters beyond eight bits keep their low byte: U+0142 becomes 'B', U+20AC becomes 0xAC.
        {L"A.B.\u0142ox\u20AC",
         "A.B.Box\xAC does not exist. We are not able to find this extension. Is the spelling correct?"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(MessageOf<std::logic_error>(
                      [&] { QDXStrongModule::CreateStrongCommandFromExtensionName(c.name); }),
                  c.message);
    }
}

} // namespace
} // namespace ModulesTest

namespace ModulesTest
{
namespace
{

/// Returns its argument as the type T, or nothing at all for void.
template <class T> class EchoCommand : public CommandBase
{
public:
    EchoCommand()
    {
        RegisterCommandInfo(Name(), L"Returns its argument.");
        // The test must be made at compile time: for void the member is of type Nothing, and the
        // discarded branch keeps the property registration from being instantiated with it.
        if constexpr (!std::is_void_v<T>)
        {
            // The same member is registered as the input and as the return value, so the argument
            // comes back without any work in RunImpl.
            RegisterMember<&EchoCommand::_value>("value", L"The value.", In, Required);
            RegisterReturnMember<&EchoCommand::_value>(L"The value.");
            RegisterArgList(ArgumentList{"value"}, nullptr);
        }
        else
        {
            // The empty signature is still registered, as in RotateCommand, so that a call without
            // arguments has something to match.
            RegisterArgList(ArgumentList{}, nullptr);
        }
    }
    static const char* Name()
    {
        if constexpr (std::is_same_v<T, int>)
        {
            return "echoInt";
        }
        else if constexpr (std::is_same_v<T, double>)
        {
            return "echoDouble";
        }
        else if constexpr (std::is_same_v<T, bool>)
        {
            return "echoBool";
        }
        else if constexpr (std::is_same_v<T, std::wstring>)
        {
            return "echoText";
        }
        // Reached for void, but also for a type without a branch above. A new T needs its own
        // branch, or it would be registered under the same name as the void command.
        return "echoNothing";
    }

private:
    // Stands in for the value when T is void, since a member cannot have type void.
    struct Nothing
    {
    };
    void RunImpl() override {}
    std::uint64_t SizeOfImpl() const override { return sizeof(EchoCommand); }

    std::conditional_t<std::is_void_v<T>, Nothing, T> _value{};
};

// Runs when the module's Initialize is called, so the tests that pass it to the constructor must
// make that call before they look for an echo command.
void InitializeEchoes(QDXStrongModule& module)
{
    module.Register(EchoCommand<int>(), &Create<EchoCommand<int>>);
    module.Register(EchoCommand<double>(), &Create<EchoCommand<double>>);
    module.Register(EchoCommand<bool>(), &Create<EchoCommand<bool>>);
    module.Register(EchoCommand<std::wstring>(), &Create<EchoCommand<std::wstring>>);
    module.Register(EchoCommand<void>(), &Create<EchoCommand<void>>);
}

// Copying the bytes avoids any demand on the alignment of the buffer. T must be trivially copyable
// and match the type named by typeName, which the tests check before they call this.
template <class T> T PlainValueOf(const QDXStrongModule::PlainResult& result)
{
    T value{};
    std::memcpy(&value, result.bytes, sizeof(T));
    return value;
}

TEST(QDXStrongModule, RunCommandWithPlainResultCopiesAPlainResultAndHandsAnyOtherBackAsRunCommandDoes)
{
    const ModuleStateCheck check;
    QDXStrongModule module("ModulesTestRoot", L"", "", &InitializeEchoes, nullptr);
    module.Initialize();
    // One result object serves all the calls below, so a call must also clear what the previous
    // one left: typeName is set after the bool and has to be null again after the text.
    QDXStrongModule::PlainResult result;

    Arguments arguments{IntType::CreateWeakValue(-7)};
    QDXStrongModule::RunCommandWithPlainResult("ModulesTestRoot", "echoInt", arguments, result);
    // A non-null typeName marks a plain result, whose bytes lie in the result itself while value
    // stays empty. It is asserted because the next line dereferences it.
    ASSERT_NE(result.typeName, nullptr);
    EXPECT_EQ(*result.typeName, IntType::GetName());
    EXPECT_EQ(PlainValueOf<int>(result), -7);
    EXPECT_EQ(result.value, nullptr);

    arguments = {DoubleType::CreateWeakValue(2.5)};
    QDXStrongModule::RunCommandWithPlainResult("ModulesTestRoot", "echoDouble", arguments, result);
    ASSERT_NE(result.typeName, nullptr);
    EXPECT_EQ(*result.typeName, DoubleType::GetName());
    EXPECT_EQ(PlainValueOf<double>(result), 2.5);

    arguments = {QDXCommandsNamespace::BoolType::CreateWeakValue(true)};
    QDXStrongModule::RunCommandWithPlainResult("ModulesTestRoot", "echoBool", arguments, result);
    ASSERT_NE(result.typeName, nullptr);
    EXPECT_EQ(*result.typeName, QDXCommandsNamespace::BoolType::GetName());
    EXPECT_TRUE(PlainValueOf<bool>(result));

    // A text is no plain value: it comes back as RunCommand returns it.
    arguments = {WStringType::CreateWeakValue(L"tea")};
    QDXStrongModule::RunCommandWithPlainResult("ModulesTestRoot", "echoText", arguments, result);
    EXPECT_EQ(result.typeName, nullptr);
    std::wstring text;
    ASSERT_TRUE(result.value && WStringType::Extract(*result.value, text));
    EXPECT_EQ(text, L"tea");

    arguments.clear();
    QDXStrongModule::RunCommandWithPlainResult("ModulesTestRoot", "echoNothing", arguments, result);
    EXPECT_EQ(result.typeName, nullptr);
    // The command without a return value takes the route of the non-plain results: no typeName,
    // and a WeakValue that reports IsNull.
    ASSERT_NE(result.value, nullptr);
    EXPECT_TRUE(result.value->IsNull());

    EXPECT_EQ(MessageOf<std::logic_error>(
                  [&]
                  { QDXStrongModule::RunCommandWithPlainResult("Elsewhere", "echoInt", arguments, result); }),
              "Attempted to access non-existent module by name.");
}

TEST(QDXStrongModule, RunExtensionWithPlainResultRunsAnEntryFoundOnceAsTheCallByNameDoes)
{
    const ModuleStateCheck check;
    QDXStrongModule module("ModulesTestRoot", L"", "", &InitializeEchoes, nullptr);
    module.Initialize();
    // Searches the extensions by their key. An unknown name would give ExtensionsEnd, which the
    // callers do not check, so the names used below must be registered by InitializeEchoes.
    const auto entry = [&](const char* name)
    {
        auto found = module.ExtensionsBegin();
        while (found != module.ExtensionsEnd() && found->first != name)
        {
            ++found;
        }
        return found;
    };
    const struct
    {
        const char* name;
        std::shared_ptr<WeakValue> argument;
        std::size_t plainSize; // 0 for a result that is no plain value
    } cases[] = {
        {"echoInt", IntType::CreateWeakValue(-7), sizeof(int)},
        {"echoDouble", DoubleType::CreateWeakValue(2.5), sizeof(double)},
        {"echoBool", QDXCommandsNamespace::BoolType::CreateWeakValue(true), sizeof(bool)},
        {"echoText", WStringType::CreateWeakValue(L"tea"), 0},
    };
    for (const auto& c : cases)
    {
        // Each way of calling gets its own vector and its own result, so that neither can see what
        // the other one changed in them.
        Arguments byName{c.argument};
        Arguments byEntry{c.argument};
        QDXStrongModule::PlainResult expected;
        QDXStrongModule::PlainResult result;
        QDXStrongModule::RunCommandWithPlainResult("ModulesTestRoot", c.name, byName, expected);
        module.RunExtensionWithPlainResult(entry(c.name), byEntry, result);
        // These are pointers, so both calls must refer to the same name object, or both to none;
        // equal text at two addresses would not be enough.
        ASSERT_EQ(result.typeName, expected.typeName) << c.name;
        ASSERT_EQ(result.typeName != nullptr, c.plainSize != 0) << c.name;
        if (c.plainSize != 0)
        {
            // Just the bytes that the type occupies are compared, for example sizeof(bool) for
            // echoBool, since nothing is expected of the rest of the buffer.
            EXPECT_EQ(std::memcmp(result.bytes, expected.bytes, c.plainSize), 0) << c.name;
        }
        else
        {
            std::wstring text;
            ASSERT_TRUE(result.value && WStringType::Extract(*result.value, text)) << c.name;
            EXPECT_EQ(text, L"tea");
        }
    }

    // Arguments that fit no signature fail with the message of the call by name.
    Arguments text{WStringType::CreateWeakValue(L"tea")};
    QDXStrongModule::PlainResult result;
    // The expected text is taken from the call by name instead of being written out, so the two
    // must agree even if the wording changes. Should neither throw, MessageOf still fails the
    // test, although both messages would be empty and equal.
    EXPECT_EQ(
        MessageOf<std::invalid_argument>(
            [&] { module.RunExtensionWithPlainResult(entry("echoInt"), text, result); }),
        MessageOf<std::invalid_argument>(
            [&] { QDXStrongModule::RunCommandWithPlainResult("ModulesTestRoot", "echoInt", text, result); }));
}

TEST(QDXStrongModule, RunExtensionWithPlainResultRejectsAnEntryWithoutACommand)
{
    const ModuleStateCheck check;
    QDXStrongModule module("ModulesTestRoot", L"", "", &InitializeNothing, nullptr);
    // The two ways to end up without a command: no construction function, and a function that
    // returns null. Both entries can be iterated although the module was not initialized, because
    // Register adds them directly.
    module.Register(RotateCommand(), nullptr);
    module.Register(SphereCommand(), &NoCommand);
    Arguments none;
    QDXStrongModule::PlainResult result;
    // The iterator is passed straight to the call, so the entry is certainly found and the error
    // can come just from constructing its command.
    for (auto entry = module.ExtensionsBegin(); entry != module.ExtensionsEnd(); ++entry)
    {
        EXPECT_EQ(
            MessageOf<std::logic_error>([&] { module.RunExtensionWithPlainResult(entry, none, result); }),
            "Problem accessing construction function by name.")
            << "for " << entry->first;
    }
}

} // namespace
} // namespace ModulesTest
