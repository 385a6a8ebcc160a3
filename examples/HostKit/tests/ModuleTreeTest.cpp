// ModuleTreeTest.cpp - Walking a module tree and the names scripts know its modules and extensions by.
#include "ModuleTree.h"

#include "QDXStrongModule_QDX.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using QDXHostKit::FullExtensionName;
using QDXHostKit::ScriptPath;

namespace
{

// Builds a small module tree and checks the visiting order, the script paths and the full
// extension names. The root receives AddChildren as its initialisation function, so the tree takes
// shape only during Initialize; modules without content of their own receive Nothing.
void Nothing(QDXStrongModule& /*module*/) {}

void AddChildren(QDXStrongModule& module)
{
    // A module without a namespace element adds nothing to the path of its own child.
    auto plain = std::make_shared<QDXStrongModule>("KitPlain", L"", "", &Nothing, nullptr);
    // Attached to its parent before it gets a child, so the chain up to the root is complete when
    // that child is added.
    module.AddAndInitialize(plain);
    plain->AddAndInitialize(std::make_shared<QDXStrongModule>("KitDeep", L"", "Deep", &Nothing, nullptr));
    module.AddAndInitialize(std::make_shared<QDXStrongModule>("KitSecond", L"", "Second", &Nothing, nullptr));
}

} // namespace

TEST(ModuleTree, ParentsComeFirstAndPathsSkipModulesWithoutNamespace)
{
    const auto root = std::make_shared<QDXStrongModule>("KitRoot", L"", "Kit", &AddChildren, nullptr);
    const auto global = std::make_shared<QDXStrongModule>("KitGlobal", L"", "", &Nothing, nullptr);
    // Has to precede the walk, which would otherwise find the root alone.
    root->Initialize();
    global->Initialize();

    std::vector<std::string> visited;
    QDXHostKit::VisitModules(*root, [&visited](QDXStrongModule& module)
                             { visited.push_back(module.GetName() + " (" + ScriptPath(module) + ")"); });
    // KitDeep comes before KitSecond because a whole branch is finished before the next sibling.
    // KitPlain has no element of its own and shows its parent's path.
    EXPECT_EQ(visited, (std::vector<std::string>{"KitRoot (Kit)", "KitPlain (Kit)", "KitDeep (Kit.Deep)",
                                                 "KitSecond (Kit.Second)"}));

    // The module is fetched by its own name, "KitDeep", while the result uses its namespace
    // element, "Deep".
    EXPECT_EQ(FullExtensionName(QDXStrongModule::GetByName("KitDeep"), "run"), L"Kit.Deep.run");
    EXPECT_EQ(FullExtensionName(*global, "run"), L"run");
    // The byte 0xE9 as a signed char is -23, and widened to 16 bits that is 0xFFE9, not the letter
    // U+00E9.
    EXPECT_EQ(FullExtensionName(*root, "caf\xE9"), L"Kit.caf\xFFE9")
        << "bytes are widened as the library does";
}
