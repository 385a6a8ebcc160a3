// FailurePathsTest.cpp - Modules whose initialisation, construction functions or help texts fail.
#include "ModuleFixture.h"
#include "RecordingApplicationServices.h"

#include "ReflectionInfoFormatter_QDX.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace ModulesTest
{
namespace
{

using QDXTesting::ExtensionInfoCall;
using QDXTesting::RecordingApplicationScope;

// Lists the map's keys in iteration order. These are the names scripts see, so a command
// registered as "sphere" appears as "Sphere" and "Rotate" as "rotate".
std::vector<std::string> ExtensionNames(const QDXStrongModule& module)
{
    std::vector<std::string> names;
    for (auto extension = module.ExtensionsBegin(); extension != module.ExtensionsEnd(); ++extension)
    {
        names.push_back(extension->first);
    }
    return names;
}

// Registers two commands, then fails before the third.
void InitializeThenFail(QDXStrongModule& module)
{
    // One type goes in before the commands, so the test can check that types survive the failure
    // as well.
    module.Register(QDXCommandsNamespace::IntType::GetInstance());
    module.Register(BoxCommand(), &Create<BoxCommand>);
    module.Register(RotateCommand(), &Create<RotateCommand>);
    throw std::runtime_error("The feature library could not finish.");
}

void InitializeParentOfFailingChild(QDXStrongModule& module)
{
    // Registered before the child is added, so the parent already holds something of its own when
    // the child's exception passes through.
    module.Register(SphereCommand(), &Create<SphereCommand>);
    module.AddAndInitialize(std::make_shared<QDXStrongModule>("ModulesTestFailingChild", L"Fails.", "C",
                                                              &InitializeThenFail, nullptr));
}

TEST(QDXStrongModuleFailurePaths, AFailingInitialisationKeepsTheModuleAndWhatItRegistered)
{
    const ModuleStateCheck check;
    {
        // The enclosing block destroys this module before the second part creates another
        // ModulesTestRoot, which would be refused as a duplicate while the first was still
        // registered.
        QDXStrongModule module("ModulesTestRoot", L"Fails half way.", "A", &InitializeThenFail, nullptr);
        // The exception arrives with its own type and message; Initialize does not wrap it.
        EXPECT_EQ(MessageOf<std::runtime_error>([&] { module.Initialize(); }),
                  "The feature library could not finish.");
        EXPECT_EQ(&QDXStrongModule::GetByName("ModulesTestRoot"), &module);
        EXPECT_EQ(ExtensionNames(module), (std::vector<std::string>{"box", "rotate"}));
        EXPECT_EQ(std::distance(module.TypesBegin(), module.TypesEnd()), 1);

        // What was registered before the failure can be called.
        const int runs = RotateCommand::runs;
        // The run counter is shared by the whole process, so the test compares it with its earlier
        // value and not with a fixed number.
        QDXStrongModule::Arguments none;
        // The command was registered as "Rotate" but is called by its script name. It has no
        // return value, so the result is a null value.
        EXPECT_TRUE(QDXStrongModule::RunCommand("ModulesTestRoot", "rotate", none)->IsNull());
        EXPECT_EQ(RotateCommand::runs, runs + 1);

        // The module is registered, so it cannot be initialised again, and the function is not rerun.
        EXPECT_EQ(MessageOf<std::logic_error>([&] { module.Initialize(); }),
                  "Attempted to add a module with the same name as a previously added module.  The "
                  "duplicated module is ModulesTestRoot");
        // A second run of the function would have thrown std::runtime_error, which
        // MessageOf<std::logic_error> reports as a test failure.
        EXPECT_EQ(ExtensionNames(module), (std::vector<std::string>{"box", "rotate"}));
    }

    // In a tree the failure leaves the parent's initialisation as well; both stay registered.
    {
        QDXStrongModule parent("ModulesTestRoot", L"Parent.", "A", &InitializeParentOfFailingChild, nullptr);
        EXPECT_EQ(MessageOf<std::runtime_error>([&] { parent.Initialize(); }),
                  "The feature library could not finish.");
        // This must be an assertion that stops the test, because the first element is dereferenced
        // below and an empty list has none.
        ASSERT_EQ(std::distance(parent.SubModulePtrsBegin(), parent.SubModulePtrsEnd()), 1);
        QDXStrongModule& child = QDXStrongModule::GetByName("ModulesTestFailingChild");
        EXPECT_EQ(parent.SubModulePtrsBegin()->get(), &child);
        std::vector<std::string> path;
        child.GetNamespacePath(path);
        // The path starts with the parent's namespace A, so the child was linked to its parent
        // before its own initialisation failed.
        EXPECT_EQ(path, (std::vector<std::string>{"A", "C"}));
        EXPECT_EQ(ExtensionNames(parent), (std::vector<std::string>{"Sphere"}));
        EXPECT_EQ(ExtensionNames(child), (std::vector<std::string>{"box", "rotate"}));
    }
}

std::shared_ptr<CommandBase> CreateNothing()
{
    return nullptr;
}

// Throws a class derived from std::logic_error, so that the test can tell this exception from the
// plain std::logic_error that dispatch raises for a null command.
std::shared_ptr<CommandBase> CreateFailing()
{
    throw std::invalid_argument("The command cannot be built here.");
}

// A sphere first, then nothing: registration sees a command, dispatch does not.
int sphereFactoryCalls = 0;
// A plain function has no state of its own, so the number of calls is kept at namespace scope and
// the test resets it.
std::shared_ptr<CommandBase> CreateSphereOnce()
{
    return ++sphereFactoryCalls == 1 ? std::make_shared<SphereCommand>() : nullptr;
}

// Register takes the names and signatures from the command passed in and does not call the
// construction function. Initialisation therefore succeeds with all three, and the faults show
// only when a command has to be built.
void InitializeBrokenFactories(QDXStrongModule& module)
{
    module.Register(BoxCommand(), &CreateNothing);
    module.Register(RotateCommand(), &CreateFailing);
    module.Register(SphereCommand(), &CreateSphereOnce);
}

// Walks the map from the start and returns the end iterator for an unknown name. Callers here pass
// the result on unchecked, so they must ask only for registered names.
QDXStrongModule::ExtensionMap::const_iterator ExtensionOf(const QDXStrongModule& module,
                                                          const std::string& name)
{
    auto extension = module.ExtensionsBegin();
    while (extension != module.ExtensionsEnd() && extension->first != name)
    {
        ++extension;
    }
    return extension;
}

TEST(QDXStrongModuleFailurePaths, AConstructionFunctionWithoutACommandRunsAndRegistersNothing)
{
    const ModuleStateCheck check;
    RecordingApplicationScope application;
    // Without the reset, a repeated run in the same process would get null at the registration
    // that needs a sphere.
    sphereFactoryCalls = 0;
    QDXStrongModule module("ModulesTestRoot", L"Broken factories.", "A", &InitializeBrokenFactories, nullptr);
    module.Initialize();

    QDXStrongModule::Arguments arguments{QDXCommandsNamespace::DoubleType::CreateWeakValue(2.0)};
    EXPECT_EQ(MessageOf<std::logic_error>(
                  [&] { QDXStrongModule::RunCommand("ModulesTestRoot", "box", arguments); }),
              "Problem accessing construction function by name.");
    EXPECT_EQ(MessageOf<std::invalid_argument>(
                  [&] { QDXStrongModule::RunCommand("ModulesTestRoot", "rotate", arguments); }),
              "The command cannot be built here.");
    // The failed calls kept no reference to the argument; the vector holds the only one left.
    EXPECT_EQ(arguments.front().use_count(), 1);

    // Registration builds the command before it announces or files anything.
    EXPECT_EQ(
        MessageOf<std::logic_error>([&] { module.RegisterCommandInfoWithApp(ExtensionOf(module, "box")); }),
        "Problem accessing construction function by name.");
    EXPECT_EQ(MessageOf<std::invalid_argument>(
                  [&] { module.RegisterCommandInfoWithApp(ExtensionOf(module, "rotate")); }),
              "The command cannot be built here.");
    // Both failures happened while the command was being built, so the application has been told
    // nothing.
    EXPECT_EQ(application.services.extensionInfos, std::vector<ExtensionInfoCall>{});

    // A function that stops yielding commands after registration: the empty result is handed on by full
    // name, and dispatch reports it.
    module.RegisterCommandInfoWithApp(ExtensionOf(module, "Sphere"));
    // Sphere is filed by now, so the help map exists and the answer is the one for an unknown
    // name, not the error for a map that has not been initialized.
    EXPECT_EQ(QDXStrongModule::FindExtensionHelpString(L"A.box"),
              L"We are not able to find this extension. Is the spelling correct?");
    EXPECT_EQ(
        MessageOf<std::logic_error>([] { QDXStrongModule::CreateStrongCommandFromExtensionName(L"A.box"); }),
        "A.box does not exist. We are not able to find this extension. Is the spelling correct?");
    // Registration used up the first call, which made the sphere. This is the second call, and its
    // null is returned without an exception; the dispatch below makes the third and turns null
    // into an error.
    EXPECT_EQ(QDXStrongModule::CreateStrongCommandFromExtensionName(L"A.Sphere"), nullptr);
    EXPECT_EQ(MessageOf<std::logic_error>(
                  [&] { QDXStrongModule::RunCommand("ModulesTestRoot", "Sphere", arguments); }),
              "Problem accessing construction function by name.");
}

/// A command whose detailed description, read for its help text, fails while failing is switched on.
class DescribedCommand : public CommandBase
{
public:
    // Static, because the commands are built inside the construction function and the test has no
    // object on which to set it.
    static inline bool failing = true;

    // Detailed is only handed over here, not called, so a command can be built and registered with
    // a module even while failing is true.
    DescribedCommand()
    {
        RegisterCommandInfo("described", L"Has a detailed description.", &Detailed);
        ArgumentList none;
        RegisterArgList(none, nullptr);
    }

private:
    static std::wstring Detailed(const IDocumentationFormatter&)
    {
        if (failing)
        {
            throw std::runtime_error("The description is not available.");
        }
        return L"All about it.";
    }

    void RunImpl() override {}
    std::uint64_t SizeOfImpl() const override { return sizeof(DescribedCommand); }
};

void InitializeDescribed(QDXStrongModule& module)
{
    module.Register(DescribedCommand(), &Create<DescribedCommand>);
}

TEST(QDXStrongModuleFailurePaths, AFailingDetailedDescriptionFilesNoHelpAndNoConstructionFunction)
{
    const ModuleStateCheck check;
    RecordingApplicationScope application;
    QDXStrongModule module("ModulesTestRoot", L"Described.", "A", &InitializeDescribed, nullptr);
    module.Initialize();

    // Set explicitly, so the test does not depend on the initial value or on what ran before.
    DescribedCommand::failing = true;
    // The module has a single extension, so the begin iterator is the described command.
    EXPECT_EQ(
        MessageOf<std::runtime_error>([&] { module.RegisterCommandInfoWithApp(module.ExtensionsBegin()); }),
        "The description is not available.");
    // The application was told before the help text was asked for; nothing was filed.
    EXPECT_EQ(application.services.extensionInfos,
              (std::vector<ExtensionInfoCall>{{{L"A", L"described"}, {}, L"Has a detailed description."}}));
    // The name is unknown but the map itself exists; a map that was never set up would raise an
    // exception instead.
    EXPECT_EQ(QDXStrongModule::FindExtensionHelpString(L"A.described"),
              L"We are not able to find this extension. Is the spelling correct?");
    EXPECT_EQ(MessageOf<std::logic_error>(
                  [] { QDXStrongModule::CreateStrongCommandFromExtensionName(L"A.described"); }),
              "A.described does not exist. We are not able to find this extension. Is the spelling correct?");

    // Nothing half-filed stands in the way of a second attempt.
    DescribedCommand::failing = false;
    // The same call now succeeds, which shows that the failed attempt left no entry that would
    // block it.
    module.RegisterCommandInfoWithApp(module.ExtensionsBegin());
    EXPECT_NE(QDXStrongModule::CreateStrongCommandFromExtensionName(L"A.described"), nullptr);
    const DescribedCommand described;
    // The expected text is formatted from a separate command object with the full path A,
    // described. Formatting reads the detailed description again, so failing must still be false
    // here.
    EXPECT_EQ(
        QDXStrongModule::FindExtensionHelpString(L"A.described"),
        ReflectionInfoFormatter::GetExtensionHelpString(described.GetReflectionInfo(), {L"A", L"described"}));
    // Puts back the initial value, since the switch outlives the test.
    DescribedCommand::failing = true;
}

} // namespace
} // namespace ModulesTest
