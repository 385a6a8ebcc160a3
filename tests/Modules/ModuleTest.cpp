// ModuleTest.cpp - Modules whose initialisation function receives the Module itself.
#include "ModuleFixture.h"

#include "Module_QDX.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace ModulesTest
{
namespace
{

using QDXCommandsNamespace::Module;

// Runs Module objects through direct, parented and base-class initialisation and checks which
// object their function receives. RecordModule appends the address of the module it is handed to
// this shared vector, so comparing the contents proves both how often the function ran and for
// which module. The vector outlives a single test, which is why the tests that read it clear it
// first. Each test declares its ModuleStateCheck before any module, so the check is destroyed
// after them.
std::vector<const Module*> initialized;

void RecordModule(Module& module)
{
    initialized.push_back(&module);
}

// Compared in full, so the rejection text must not carry the module's name.
const char* const ModuleDuplicateMessage =
    "Attempted to add a module with the same name as a previously added module.";

TEST(Module, ConstructorKeepsItsArgumentsAndRejectsANullInitializationFunction)
{
    const ModuleStateCheck check;
    Module module("ModulesTestRoot", L"Description", "Space", &RecordModule);
    EXPECT_EQ(module.GetName(), "ModulesTestRoot");
    EXPECT_EQ(module.GetDescription(), L"Description");
    EXPECT_EQ(module.GetNamespaceName(), "Space");
    // The lambda only builds a temporary, so the null function has to be refused by the
    // constructor itself, before any Initialize call.
    EXPECT_EQ(MessageOf<std::logic_error>([] { Module("ModulesTestRoot", L"", "", nullptr); }),
              "NULL pointer to module initialization function");
}

TEST(Module, InitializeRunsItsOwnFunctionOnceAndRejectsDuplicatesWithoutTheName)
{
    const ModuleStateCheck check;
    initialized.clear();
    Module module("ModulesTestRoot", L"", "", &RecordModule);
    module.Initialize();
    EXPECT_EQ(initialized, (std::vector<const Module*>{&module}));
    EXPECT_EQ(&QDXStrongModule::GetByName("ModulesTestRoot"), &module);

    // The first call registered the name, so the same object now counts as its own duplicate; a
    // second object with that name can be built, and fails only on Initialize.
    EXPECT_EQ(MessageOf<std::logic_error>([&] { module.Initialize(); }), ModuleDuplicateMessage);
    Module other("ModulesTestRoot", L"", "", &RecordModule);
    EXPECT_EQ(MessageOf<std::logic_error>([&] { other.Initialize(); }), ModuleDuplicateMessage);
    // Still one entry, so neither rejected call got as far as RecordModule.
    EXPECT_EQ(initialized, (std::vector<const Module*>{&module}));
}

TEST(Module, IsInitializedThroughItsOwnFunctionAlsoAsAChildOrThroughTheBase)
{
    const ModuleStateCheck check;
    initialized.clear();
    QDXStrongModule root("ModulesTestRoot", L"", "A", &InitializeNothing, nullptr);
    root.Initialize();

    auto child = std::make_shared<Module>("ModulesTestChild", L"", "B", &RecordModule);
    root.AddAndInitialize(child);
    EXPECT_EQ(initialized, (std::vector<const Module*>{child.get()}));
    EXPECT_EQ(&QDXStrongModule::GetByName("ModulesTestChild"), child.get());
    std::vector<std::string> path;
    child->GetNamespacePath(path);
    // The path runs from the parent down: "A" from the root, then "B" from the child.
    EXPECT_EQ(path, (std::vector<std::string>{"A", "B"}));

    // A duplicate child is rejected with the Module's own message.
    auto duplicate = std::make_shared<Module>("ModulesTestChild", L"", "C", &RecordModule);
    EXPECT_EQ(MessageOf<std::logic_error>([&] { root.AddAndInitialize(duplicate); }), ModuleDuplicateMessage);

    // A Module reached as a QDXStrongModule is initialised the same way.
    Module viaBase("ModulesTestViaBase", L"", "", &RecordModule);
    static_cast<QDXStrongModule&>(viaBase).Initialize();
    // The rejected duplicate left no entry between the two.
    EXPECT_EQ(initialized, (std::vector<const Module*>{child.get(), &viaBase}));
}

/// A module of a derived class that carries no initialisation function at all.
class BareModule : public QDXStrongModule
{
public:
    BareModule() = default;
};

TEST(Module, ADerivedModuleWithoutAnyInitializationFunctionIsRejectedUnregistered)
{
    const ModuleStateCheck check;
    BareModule bare;
    EXPECT_EQ(bare.GetName(), "");
    EXPECT_EQ(bare.GetNamespaceName(), "");
    // Default construction succeeds without a function; the refusal comes only at Initialize, with
    // the same text that Module's constructor uses.
    EXPECT_EQ(MessageOf<std::logic_error>([&] { bare.Initialize(); }),
              "NULL pointer to module initialization function");
}

} // namespace
} // namespace ModulesTest
