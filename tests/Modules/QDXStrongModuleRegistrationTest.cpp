// QDXStrongModuleRegistrationTest.cpp - Announcing extensions to the application; help texts and
// constructors.
#include "ModuleFixture.h"
#include "RecordingApplicationServices.h"

#include "ReflectionInfoFormatter_QDX.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace ModulesTest
{
namespace
{

using QDXTesting::ExtensionInfoCall;
using QDXTesting::ObjectInfoCall;
using QDXTesting::RecordingApplicationScope;

// Announces extensions to a recording application and compares the recorded calls, then checks the
// help texts and constructors that registration makes available. ExtensionOf supplies the map
// entry that RegisterCommandInfoWithApp takes, found by a linear search over the module's
// iterators; for an unknown name it records a failure and returns the end iterator instead of
// throwing. The application scope has to be alive before registration, since the announcements go
// to it. The help and constructor lookups use full dotted names such as "A.B.box".
QDXStrongModule::ExtensionMap::const_iterator ExtensionOf(const QDXStrongModule& module,
                                                          const std::string& name)
{
    for (auto extension = module.ExtensionsBegin(); extension != module.ExtensionsEnd(); ++extension)
    {
        if (extension->first == name)
        {
            return extension;
        }
    }
    ADD_FAILURE() << "no extension " << name;
    return module.ExtensionsEnd();
}

TEST(QDXStrongModule, RegisterCommandInfoWithAppAnnouncesSignaturesOptionsAndEnumerationValues)
{
    const ModuleStateCheck check;
    RecordingApplicationScope application;
    ShapesTree tree;
    tree.Shapes().RegisterCommandInfoWithApp(ExtensionOf(tree.Shapes(), "box"));

    // Three calls in this order: one for each signature, then the options constructor under a path
    // one element longer. Optional parameters appear in brackets, and both signatures share the
    // same path and description.
    EXPECT_EQ(application.services.extensionInfos,
              (std::vector<ExtensionInfoCall>{
                  {{L"A", L"B", L"box"}, {L"double size", L"[options]"}, L"Makes a box."},
                  {{L"A", L"B", L"box"},
                   {L"WString label", L"double size", L"[int count]", L"[options]"},
                   L"Makes a box."},
                  {{L"A", L"B", L"box", L"createOptions"}, {}, L"Creates an options object."},
              }));
    // One call per enumeration value, with the value's name as the last path element. The numbers
    // are not passed on: Exact, which is -3 in the script code, is announced like the others.
    EXPECT_EQ(application.services.objectInfos, (std::vector<ObjectInfoCall>{
                                                    {{L"A", L"B", L"box", L"modeValues", L"Fast"}, L""},
                                                    {{L"A", L"B", L"box", L"modeValues", L"Slow"}, L""},
                                                    {{L"A", L"B", L"box", L"modeValues", L"Exact"}, L""},
                                                }));
    EXPECT_TRUE(application.services.printed.empty());

    // A second box supplies the reflection data, so the expected help comes from the formatter
    // itself. The test thus pins which text is stored under the name, not its wording.
    const BoxCommand box;
    EXPECT_EQ(QDXStrongModule::FindExtensionHelpString(L"A.B.box"),
              ReflectionInfoFormatter::GetExtensionHelpString(box.GetReflectionInfo(), {L"A", L"B", L"box"}));
    // The options constructor has a help entry of its own, which quotes the extension's full name
    // without the suffix.
    EXPECT_EQ(QDXStrongModule::FindExtensionHelpString(L"A.B.box.createOptions"),
              L"Creates options object for the A.B.box extension.");
    EXPECT_EQ(QDXStrongModule::CreateStrongCommandFromExtensionName(L"A.B.box")->GetName(), "box");
}

TEST(QDXStrongModule, AnExtensionWithoutOptionalPropertiesHasNoOptionsConstructor)
{
    const ModuleStateCheck check;
    RecordingApplicationScope application;
    ShapesTree tree;
    tree.Shapes().RegisterCommandInfoWithApp(ExtensionOf(tree.Shapes(), "Sphere"));

    // The only parameter, radius, is required, so there is neither an "[options]" argument nor a
    // createOptions call.
    EXPECT_EQ(
        application.services.extensionInfos,
        (std::vector<ExtensionInfoCall>{{{L"A", L"B", L"Sphere"}, {L"double radius"}, L"Makes a sphere."}}));
    // Enumeration values are announced even though no options object exists.
    EXPECT_EQ(application.services.objectInfos, (std::vector<ObjectInfoCall>{
                                                    {{L"A", L"B", L"Sphere", L"modeValues", L"Smooth"}, L""},
                                                    {{L"A", L"B", L"Sphere", L"modeValues", L"Rough"}, L""},
                                                }));
    const SphereCommand sphere;
    EXPECT_EQ(
        QDXStrongModule::FindExtensionHelpString(L"A.B.Sphere"),
        ReflectionInfoFormatter::GetExtensionHelpString(sphere.GetReflectionInfo(), {L"A", L"B", L"Sphere"}));
}

TEST(QDXStrongModule, FindExtensionHelpStringExplainsNamesWithoutHelp)
{
    const ModuleStateCheck check;
    ShapesTree tree;
    // Something must be registered first, because looking up help in a map that was never
    // initialised throws instead of returning an explanation.
    RegisterAllWithApp(tree.Shapes());

    // The answers are returned, not thrown. A known extension with an unneeded createOptions gets
    // its own text, an unknown dotted name is taken as misspelt, and a name without a dot as
    // incomplete. That last group includes "A", although it is an existing namespace.
    const struct
    {
        const wchar_t* name;
        const wchar_t* help;
    } cases[] = {
        {L"A.B.Sphere.createOptions", L"A.B.Sphere.createOptions does not exist.  No options object is "
                                      L"required for the corresponding extension."},
        {L"A.B.sphre", L"We are not able to find this extension. Is the spelling correct?"},
        {L"box", L"We are not able to find this extension. Did you forget to type the extension name?"},
        {L"createOptions",
         L"We are not able to find this extension. Did you forget to type the extension name?"},
        {L"A", L"We are not able to find this extension. Did you forget to type the extension name?"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(QDXStrongModule::FindExtensionHelpString(c.name), c.help);
    }
}

TEST(QDXStrongModule, RegisteringAnExtensionTwiceFailsAfterTellingTheApplicationAgain)
{
    const ModuleStateCheck check;
    RecordingApplicationScope application;
    ShapesTree tree;
    const auto rotate = ExtensionOf(tree.Shapes(), "rotate");
    tree.Shapes().RegisterCommandInfoWithApp(rotate);
    // The second registration of the same entry fails on the full dotted name, not on the bare
    // "rotate".
    EXPECT_EQ(MessageOf<std::invalid_argument>([&] { tree.Shapes().RegisterCommandInfoWithApp(rotate); }),
              "Duplicate extension name (A.B.rotate) found during extension help registration.");

    const ExtensionInfoCall announced{{L"A", L"B", L"rotate"}, {}, L"Rotates the view."};
    // Both calls were recorded, so the application is told before the duplicate is detected.
    EXPECT_EQ(application.services.extensionInfos, (std::vector<ExtensionInfoCall>{announced, announced}));
    // The rejected second attempt leaves the constructor from the first one usable.
    EXPECT_EQ(QDXStrongModule::CreateStrongCommandFromExtensionName(L"A.B.rotate")->GetName(), "Rotate");
}

TEST(QDXStrongModule, ExtensionsOfAModuleWithoutNamespaceGoUnderTheirBareName)
{
    const ModuleStateCheck check;
    RecordingApplicationScope application;
    QDXStrongModule module("ModulesTestRoot", L"", "", &RegisterShapes, nullptr);
    // Has to come before RegisterAllWithApp, because RegisterShapes runs here and fills the
    // extension map.
    module.Initialize();
    RegisterAllWithApp(module);

    // Extensions are announced in map order, where upper case sorts before lower case, so "Sphere"
    // comes ahead of "box" and "rotate". The path has a single element because the namespace is
    // empty.
    EXPECT_EQ(application.services.extensionInfos.front().namePath, (std::vector<std::wstring>{L"Sphere"}));
    EXPECT_EQ(QDXStrongModule::FindExtensionHelpString(L"box.createOptions"),
              L"Creates options object for the box extension.");
    EXPECT_EQ(QDXStrongModule::CreateStrongCommandFromExtensionName(L"rotate")->GetName(), "Rotate");
    const BoxCommand box;
    EXPECT_EQ(QDXStrongModule::FindExtensionHelpString(L"box"),
              ReflectionInfoFormatter::GetExtensionHelpString(box.GetReflectionInfo(), {L"box"}));
}

TEST(QDXStrongModule, WithoutApplicationServicesRegistrationDependsOnContractChecks)
{
    const ModuleStateCheck check;
    // Takes the application services away for the whole test, so both registrations below run
    // without them.
    QDXTesting::ScopedCollectionGetter<QDXTesting::ApplicationCollectionName> noGetter{
        QDXTesting::NoGetter()};
    ShapesTree tree;
    const auto rotate = ExtensionOf(tree.Shapes(), "rotate");

    // Set explicitly, because the outcome depends on it: with checks on, the missing services stop
    // the registration with an exception.
    QDXContractSetChecks(true);
    EXPECT_EQ(MessageOf<std::runtime_error>([&] { tree.Shapes().RegisterCommandInfoWithApp(rotate); }),
              "NULL pApplicationCoreServices");
    // The failed attempt stopped before the help map was set up, so even this lookup throws.
    EXPECT_EQ(MessageOf<std::logic_error>([] { QDXStrongModule::FindExtensionHelpString(L"A.B.rotate"); }),
              "Extension help map has not been initialized.");

    QDXContractSetChecks(false);
    // The same call now goes through: the announcement is left out, but the constructor and the
    // help text are stored.
    tree.Shapes().RegisterCommandInfoWithApp(rotate);
    EXPECT_EQ(QDXStrongModule::CreateStrongCommandFromExtensionName(L"A.B.rotate")->GetName(), "Rotate");
    const RotateCommand command;
    EXPECT_EQ(QDXStrongModule::FindExtensionHelpString(L"A.B.rotate"),
              ReflectionInfoFormatter::GetExtensionHelpString(command.GetReflectionInfo(),
                                                              {L"A", L"B", L"rotate"}));
}

TEST(QDXStrongModule, AnExtensionOfAnotherModuleIsNotRegistered)
{
    const ModuleStateCheck check;
    RecordingApplicationScope application;
    ShapesTree tree;
    QDXStrongModule other("ModulesTestOther", L"", "", &InitializeNothing, nullptr);
    other.Register(BoxCommand(), &Create<BoxCommand>);
    // Points into the map of the other module, which must therefore stay alive while the iterator
    // is used.
    const auto foreign = ExtensionOf(other, "box");
    QDXStrongModule& root = tree.root;

    // The root looks for the construction function by name among its own extensions, so an entry
    // from elsewhere is refused even though it is valid in its own module.
    EXPECT_EQ(MessageOf<std::logic_error>([&] { root.RegisterCommandInfoWithApp(foreign); }),
              "Attempted to access non-existent construction function by name.");
    // Unlike a duplicate, this failure comes before the application hears of the extension.
    EXPECT_TRUE(application.services.extensionInfos.empty());
    // "A.box" is the name box would have had under the root's namespace; the help map was not even
    // initialised.
    EXPECT_EQ(MessageOf<std::logic_error>([] { QDXStrongModule::FindExtensionHelpString(L"A.box"); }),
              "Extension help map has not been initialized.");
}

} // namespace
} // namespace ModulesTest
