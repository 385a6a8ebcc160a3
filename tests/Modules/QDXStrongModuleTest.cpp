// QDXStrongModuleTest.cpp - The module tree, the module map and registration into a module.
#include "ModuleFixture.h"

#include "QDXStrongModule_QDX.h"
#include "StandardTypes_QDX.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace ModulesTest
{
namespace
{

// Exercises QDXStrongModule: lookup by name, the tree of sub-modules, the types, commands and
// getters registered into a module, and what destruction removes. Initialize enters a module in a
// process-wide name map and then runs its initialization function, from which AddAndInitialize can
// add children, so a tree grows recursively. Initialization functions that record append to the
// shared vector declared here, which makes their order visible; tests that compare it clear it
// first. Where a test declares a ModuleStateCheck, it stands before the modules, so it is
// destroyed after them.
std::vector<std::string> events;

// The tree functions call this before they add a child, so a parent's entry precedes those of its
// descendants.
void RecordInitialization(QDXStrongModule& module)
{
    events.push_back("init " + module.GetName());
}

TEST(QDXStrongModule, ConstructorKeepsItsArgumentsAndRejectsANullInitializationFunction)
{
    const ModuleStateCheck check;
    QDXStrongModule module("Name", L"Description", "Space", &InitializeNothing, nullptr);
    EXPECT_EQ(module.GetName(), "Name");
    EXPECT_EQ(module.GetDescription(), L"Description");
    EXPECT_EQ(module.GetNamespaceName(), "Space");
    EXPECT_EQ(module.GetScriptCodeFunction(), nullptr);
    EXPECT_EQ(module.GetServiceSetCollectionGetter(), nullptr);

    // The constructor itself throws, so a module without an initialization function never comes
    // into being. The null collection getter passed above is accepted and simply read back as
    // null.
    EXPECT_EQ(MessageOf<std::logic_error>([] { QDXStrongModule("Name", L"", "", nullptr, nullptr); }),
              "NULL pointer to module initialization function");
}

TEST(QDXStrongModule, InitializeRegistersTheModuleBeforeItsInitializationFunctionRuns)
{
    const ModuleStateCheck check;
    // Static because the lambda is converted to a plain function pointer and so cannot capture; an
    // automatic local would be out of its reach.
    static QDXStrongModule* found = nullptr;
    QDXStrongModule module(
        "ModulesTestRoot", L"", "",
        [](QDXStrongModule&) { found = &QDXStrongModule::GetByName("ModulesTestRoot"); }, nullptr);
    module.Initialize();
    EXPECT_EQ(found, &module);
    EXPECT_EQ(&QDXStrongModule::GetByName("ModulesTestRoot"), &module);
    // An unknown name throws. The result is a reference, so there is no null for callers to test.
    EXPECT_EQ(MessageOf<std::logic_error>([] { QDXStrongModule::GetByName("ModulesTestOther"); }),
              "Attempted to access non-existent module by name.");
}

TEST(QDXStrongModule, ASecondModuleOfTheSameNameIsRejectedWhateverItsNamespace)
{
    const ModuleStateCheck check;
    events.clear();
    // The namespaces "A" and "Z" differ, so the name alone must cause the clash.
    QDXStrongModule first("ModulesTestRoot", L"", "A", &RecordInitialization, nullptr);
    first.Initialize();
    {
        // Constructing the duplicate succeeds; a name is claimed in Initialize, not in the
        // constructor. The inner scope destroys the duplicate before the lookup that follows.
        QDXStrongModule second("ModulesTestRoot", L"", "Z", &RecordInitialization, nullptr);
        EXPECT_EQ(
            MessageOf<std::logic_error>([&] { second.Initialize(); }),
            "Attempted to add a module with the same name as a previously added module.  The duplicated "
            "module is ModulesTestRoot");
    }
    // The rejected duplicate is gone; its destruction must not have removed the first module's entry.
    EXPECT_EQ(&QDXStrongModule::GetByName("ModulesTestRoot"), &first);
    // A single entry shows that the duplicate was rejected before its initialization function
    // could run.
    EXPECT_EQ(events, (std::vector<std::string>{"init ModulesTestRoot"}));
}

TEST(QDXStrongModule, InitializingTwiceFailsTheSecondTimeAfterOneRun)
{
    const ModuleStateCheck check;
    events.clear();
    QDXStrongModule module("ModulesTestRoot", L"", "", &RecordInitialization, nullptr);
    module.Initialize();
    // The second call collides with the module's own map entry, so Initialize is not idempotent
    // and the message is the one for a foreign duplicate.
    EXPECT_EQ(MessageOf<std::logic_error>([&] { module.Initialize(); }),
              "Attempted to add a module with the same name as a previously added module.  The duplicated "
              "module is ModulesTestRoot");
    EXPECT_EQ(events, (std::vector<std::string>{"init ModulesTestRoot"}));
}

TEST(QDXStrongModule, AFailingInitializationFunctionLeavesTheModuleRegistered)
{
    const ModuleStateCheck check;
    QDXStrongModule module(
        "ModulesTestRoot", L"", "", [](QDXStrongModule&) { throw std::runtime_error("init failed"); },
        nullptr);
    // The exception from the initialization function reaches the caller of Initialize unchanged.
    EXPECT_EQ(MessageOf<std::runtime_error>([&] { module.Initialize(); }), "init failed");
    // The map entry is made before the function runs and is not rolled back when it throws, so the
    // name stays taken while this module lives.
    EXPECT_EQ(&QDXStrongModule::GetByName("ModulesTestRoot"), &module);
}

// Root (namespace A) -> Left (no namespace) -> Leaf (namespace C), and Root -> Right (namespace B).
void InitializeLeaf(QDXStrongModule& module)
{
    RecordInitialization(module);
}

// Adds Leaf while Left is itself still being initialized, so Leaf is finished before control
// returns to the root's function.
void InitializeLeft(QDXStrongModule& module)
{
    RecordInitialization(module);
    module.AddAndInitialize(
        std::make_shared<QDXStrongModule>("ModulesTestLeaf", L"", "C", &InitializeLeaf, nullptr));
}

// The first AddAndInitialize completes the whole Left subtree before the second creates Right.
// Right has no children, so it uses the recording function directly.
void InitializeTreeRoot(QDXStrongModule& module)
{
    RecordInitialization(module);
    module.AddAndInitialize(
        std::make_shared<QDXStrongModule>("ModulesTestLeft", L"", "", &InitializeLeft, nullptr));
    module.AddAndInitialize(
        std::make_shared<QDXStrongModule>("ModulesTestRight", L"", "B", &RecordInitialization, nullptr));
}

TEST(QDXStrongModule, SubModulesAreInitializedDepthFirstAndPassTheirNamespaceOn)
{
    const ModuleStateCheck check;
    events.clear();
    QDXStrongModule root("ModulesTestRoot", L"", "A", &InitializeTreeRoot, nullptr);
    root.Initialize();
    // Root records itself and adds Left, Left records itself and adds Leaf, and Right follows once
    // both have returned.
    EXPECT_EQ(events, (std::vector<std::string>{"init ModulesTestRoot", "init ModulesTestLeft",
                                                "init ModulesTestLeaf", "init ModulesTestRight"}));

    std::vector<std::string> children;
    // The iterators cover direct children in the order they were added; Leaf is absent because it
    // belongs to Left.
    for (auto child = root.SubModulePtrsBegin(); child != root.SubModulePtrsEnd(); ++child)
    {
        children.push_back((*child)->GetName());
    }
    EXPECT_EQ(children, (std::vector<std::string>{"ModulesTestLeft", "ModulesTestRight"}));

    // A path lists the namespaces from the root down to the module and skips empty ones. Leaf
    // gives A, nothing for Left, then C, so {"A", "C"} with no empty element between; Left itself
    // yields just its parent's {"A"}.
    const struct
    {
        const char* module;
        std::vector<std::string> path;
    } cases[] = {
        {"ModulesTestRoot", {"A"}},
        {"ModulesTestLeft", {"A"}},
        {"ModulesTestLeaf", {"A", "C"}},
        {"ModulesTestRight", {"A", "B"}},
    };
    for (const auto& c : cases)
    {
        // Filled beforehand so that the comparison fails if GetNamespacePath appends to the vector
        // instead of replacing its contents.
        std::vector<std::string> path{"left", "over"};
        QDXStrongModule::GetByName(c.module).GetNamespacePath(path);
        EXPECT_EQ(path, c.path) << "for " << c.module;
    }
}

TEST(QDXStrongModule, ARootWithoutNamespaceYieldsAnEmptyPath)
{
    const ModuleStateCheck check;
    // Never initialized: asking for the path needs no entry in the module map.
    QDXStrongModule root("ModulesTestRoot", L"", "", &InitializeNothing, nullptr);
    std::vector<std::string> path{"left", "over"};
    // With nothing to add, the call must still clear the two old elements.
    root.GetNamespacePath(path);
    EXPECT_TRUE(path.empty());
}

TEST(QDXStrongModule, AChildWhoseInitializationFailsStaysAppendedButUnregistered)
{
    const ModuleStateCheck check;
    QDXStrongModule root("ModulesTestRoot", L"", "", &InitializeNothing, nullptr);
    root.Initialize();
    // Occupies the name outside the root's tree, so that the child's Initialize fails after the
    // child has been handed over.
    QDXStrongModule taken("ModulesTestTaken", L"", "", &InitializeNothing, nullptr);
    taken.Initialize();

    // Held in a local shared_ptr so that the child can be compared and queried after the failure.
    auto child = std::make_shared<QDXStrongModule>("ModulesTestTaken", L"", "B", &InitializeNothing, nullptr);
    EXPECT_EQ(MessageOf<std::logic_error>([&] { root.AddAndInitialize(child); }),
              "Attempted to add a module with the same name as a previously added module.  The duplicated "
              "module is ModulesTestTaken");
    // The child is appended before it is initialized and is not taken out again when that throws.
    // An ASSERT is used because the next line dereferences the begin iterator.
    ASSERT_EQ(root.SubModulePtrsEnd() - root.SubModulePtrsBegin(), 1);
    EXPECT_EQ(*root.SubModulePtrsBegin(), child);
    EXPECT_EQ(&QDXStrongModule::GetByName("ModulesTestTaken"), &taken);
    std::vector<std::string> path;
    child->GetNamespacePath(path);
    // The root has no namespace, so the child's own is the whole path, and it can be read although
    // the child is not in the map.
    EXPECT_EQ(path, (std::vector<std::string>{"B"}));

    // Null is refused before anything is appended, so the count below stays at 1 from the failed
    // child.
    EXPECT_EQ(MessageOf<std::logic_error>([&] { root.AddAndInitialize(nullptr); }),
              "Attempted to add a NULL sub-module to the module ModulesTestRoot.");
    EXPECT_EQ(root.SubModulePtrsEnd() - root.SubModulePtrsBegin(), 1);
}

// Serves as a recognizable address; the test compares getter pointers, not the collection
// returned.
QDXServiceSetCollectionBase* NoCollection()
{
    return nullptr;
}

TEST(QDXStrongModule, TheCollectionGetterReachesTheWholeSubtreeOnlyWhenAsked)
{
    const ModuleStateCheck check;
    QDXStrongModule root("ModulesTestRoot", L"", "A", &InitializeTreeRoot, nullptr);
    root.Initialize();
    const char* const descendants[] = {"ModulesTestLeft", "ModulesTestLeaf", "ModulesTestRight"};

    // With false the getter is set on the root alone and the three descendants keep the null they
    // were constructed with.
    root.Register(&NoCollection, false);
    EXPECT_EQ(root.GetServiceSetCollectionGetter(), &NoCollection);
    for (const char* name : descendants)
    {
        EXPECT_EQ(QDXStrongModule::GetByName(name).GetServiceSetCollectionGetter(), nullptr)
            << "for " << name;
    }

    // Registering again is allowed, and true carries the getter down recursively: it reaches Leaf,
    // a grandchild, as well as the direct children.
    root.Register(&NoCollection, true);
    for (const char* name : descendants)
    {
        EXPECT_EQ(QDXStrongModule::GetByName(name).GetServiceSetCollectionGetter(), &NoCollection)
            << "for " << name;
    }
}

TEST(QDXStrongModule, DestroyingTheLastRegisteredModuleDeletesTheProcessWideMaps)
{
    const ModuleStateCheck check;
    {
        // The tree lives in its own scope, so closing the brace destroys its modules before the
        // check that no state remains.
        ShapesTree tree;
        QDXContractSetChecks(false);
        QDXStrongModule& shapes = tree.Shapes();
        // This registration precedes the lookups by dotted name, which must yield a command both
        // before and after the bystander is destroyed.
        shapes.RegisterCommandInfoWithApp(shapes.ExtensionsBegin());
        EXPECT_NE(QDXStrongModule::CreateStrongCommandFromExtensionName(L"A.B.Sphere"), nullptr);
        {
            // Destroying a module that was never initialised leaves the others' state alone.
            QDXStrongModule bystander("ModulesTestShapes", L"", "", &InitializeNothing, nullptr);
        }
        // The bystander had the same name as a registered module, so a destructor that erased by
        // name without checking whose entry it was would have removed the tree's module here.
        EXPECT_EQ(&QDXStrongModule::GetByName("ModulesTestShapes"), &tree.Shapes());
        EXPECT_NE(QDXStrongModule::CreateStrongCommandFromExtensionName(L"A.B.Sphere"), nullptr);
    }
    ModuleStateCheck::ExpectNoModuleState();

    // A later Initialize starts a fresh module map.
    QDXStrongModule again("ModulesTestRoot", L"", "", &InitializeNothing, nullptr);
    again.Initialize();
    EXPECT_EQ(&QDXStrongModule::GetByName("ModulesTestRoot"), &again);
}

TEST(QDXStrongModule, TheTerminatingCallBackRunsAfterTheModuleLeftTheMap)
{
    const ModuleStateCheck check;
    // Static so that the captureless callbacks can write to it, and cleared because its contents
    // survive a repeated run of the test.
    static std::vector<std::string> lookups;
    lookups.clear();
    // Keeps a second module registered, so the map still exists while the other one dies and the
    // lookup fails for want of the name.
    QDXStrongModule keeper("ModulesTestKeeper", L"", "", &InitializeNothing, nullptr);
    keeper.Initialize();
    {
        QDXStrongModule module("ModulesTestRoot", L"", "", &InitializeNothing, nullptr);
        module.Initialize();
        module.SetTerminatingCallBackFunction(
            [](QDXStrongModule& dying) {
                // The dying module can still give its name here. GetByName throws, and MessageOf
                // turns that into a string, so no exception leaves the destructor.
                lookups.push_back(
                    MessageOf<std::logic_error>([&] { QDXStrongModule::GetByName(dying.GetName()); }));
            });
    }
    {
        QDXStrongModule removed("ModulesTestRoot", L"", "", &InitializeNothing, nullptr);
        removed.SetTerminatingCallBackFunction([](QDXStrongModule&) { lookups.push_back("called"); });
        // Null withdraws the callback set just before, so "called" must not appear in the lookups.
        removed.SetTerminatingCallBackFunction(nullptr);
    }
    EXPECT_EQ(lookups, (std::vector<std::string>{"Attempted to access non-existent module by name."}));
}

TEST(QDXStrongModule, StrongTypesAreUniqueWithinAModuleOnly)
{
    const ModuleStateCheck check;
    using namespace QDXCommandsNamespace;
    QDXStrongModule first("ModulesTestFirst", L"", "", &InitializeNothing, nullptr);
    QDXStrongModule second("ModulesTestSecond", L"", "", &InitializeNothing, nullptr);
    first.Register(IntType::GetInstance());
    first.Register(BoolType::GetInstance());
    // The same instance registered in another module is accepted, since each module keeps its own
    // set of type names.
    second.Register(IntType::GetInstance());

    EXPECT_EQ(
        MessageOf<std::logic_error>([&] { first.Register(IntType::GetInstance()); }),
        "Attempted to add a strong type with the same name (int) as a strong type previously added to this "
        "module.");
    // Iteration follows the names, not the order of registration: int was registered first, yet
    // bool comes out first. The pointers show that entries refer to the very instances passed in.
    std::vector<std::pair<std::string, const StrongTypeBase*>> types(first.TypesBegin(), first.TypesEnd());
    EXPECT_EQ(types, (std::vector<std::pair<std::string, const StrongTypeBase*>>{
                         {"bool", &BoolType::GetInstance()}, {"int", &IntType::GetInstance()}}));
}

TEST(QDXStrongModule, CommandsAreEnteredUnderTheirExtensionNames)
{
    const ModuleStateCheck check;
    QDXStrongModule module("ModulesTestRoot", L"", "", &InitializeNothing, nullptr);
    RegisterShapes(module);
    std::vector<std::string> names;
    for (auto extension = module.ExtensionsBegin(); extension != module.ExtensionsEnd(); ++extension)
    {
        names.push_back(extension->first);
    }
    // Keys are ordered by character code, so the capital S of "Sphere" comes before the small b
    // and r. The command named "Rotate" is filed as "rotate".
    EXPECT_EQ(names, (std::vector<std::string>{"Sphere", "box", "rotate"}));
    EXPECT_EQ(module.ExtensionsBegin()->second, &Create<SphereCommand>);

    // The message names the command as registered, not its extension name; the first entry stays.
    EXPECT_EQ(MessageOf<std::logic_error>([&] { module.Register(RotateCommand(), &Create<BoxCommand>); }),
              "Attempted to add a strong command with the same extension name (Rotate) as a strong command "
              "previously added to this module.");
    // A command still named "Rotate" shows that the rejected registration did not replace the
    // creation function with the one for BoxCommand.
    EXPECT_EQ(module.ConstructCommand("rotate")->GetName(), "Rotate");
}

TEST(QDXStrongModule, TheLibraryMarkerReturnsOne)
{
    EXPECT_EQ(HALVERN_WORKS_QFW2_INTERNAL_QDXCommandsInfra(), 1);
}

} // namespace
} // namespace ModulesTest
