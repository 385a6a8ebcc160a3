// ShortRegistrationTest.cpp - A module registered by member looks and runs in the host as its long form does.
#include "Declarations.h"
#include "Host.h"
#include "ShapesDefinedForm.h"
#include "ShapesLongForm.h"
#include "ShapesShortForm.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

using namespace QDXHost;

namespace
{

// Calls with an enumeration, an options object and an announced failure.
const char* const script =
    "var options = Shapes.rectangle.createOptions();\n"
    "options.scale = 2;\n"
    "var results = [Shapes.rectangle(2, 3, Shapes.rectangle.unitValues.Centimetre, options),\n"
    "    options.perimeter, Shapes.circle(1), Shapes.describe('box', 2), Shapes.describe('box')];\n"
    "App.expectFailure('The radius must be positive.');\n"
    "Shapes.circle(0);\n";

// What one form of the module shows to a user of the host, kept as text so that it can be compared
// after the host is gone.
struct HostView
{
    std::string declarations;
    std::string list;
    std::string results;
    std::string output;
};

// Starts a host of its own for the given form, so the forms never live side by side and their
// equal module names cannot clash.
HostView ViewOf(ModuleTreeFactory shapes)
{
    std::ostringstream out;
    std::ostringstream err;
    Host host(out, err);
    host.Start({shapes});
    HostView view{WriteDeclarations(host.Namespace(), host.Binding()), host.ListText(), "", ""};
    // A function that returns a value cannot use the ASSERT macros, so a failed run is recorded
    // here and the view is still returned. The script's last call has to fail as announced for the
    // run to succeed.
    EXPECT_TRUE(host.Run(ScriptSource{false, script})) << err.str();
    view.results = host.Engine().EvaluateToString("JSON.stringify(results)");
    // Joins both streams, so a message or warning that one form alone causes shows up as a
    // difference.
    view.output = out.str() + err.str();
    return view;
}

} // namespace

TEST(ShortRegistration, TheHostDeclaresListsAndRunsBothFormsAlike)
{
    const HostView longForm = ViewOf(&ShapesLongForm::CreateShapesModule);
    const HostView shortForm = ViewOf(&ShapesShortForm::CreateShapesModule);
    // Guards that the comparisons below compare the module, not two empty texts.
    ASSERT_NE(longForm.declarations.find("\n    namespace Shapes {\n"), std::string::npos);
    EXPECT_EQ(shortForm.declarations, longForm.declarations);
    EXPECT_EQ(shortForm.list, longForm.list);
    EXPECT_EQ(shortForm.output, longForm.output);
    // The long form is held to fixed values as well, since two forms that were wrong in the same
    // way would still be equal.
    EXPECT_EQ(longForm.results, "[2400,20,3,\"box box\",\"box\"]");
    EXPECT_EQ(shortForm.results, longForm.results);
}

TEST(ShortRegistration, TheHostDeclaresListsAndRunsDefinedCommandsAsTheirLongForm)
{
    const HostView longForm = ViewOf(&ShapesLongForm::CreateShapesModule);
    const HostView defined = ViewOf(&ShapesDefinedForm::CreateShapesModule);
    EXPECT_EQ(defined.declarations, longForm.declarations);
    EXPECT_EQ(defined.list, longForm.list);
    EXPECT_EQ(defined.output, longForm.output);
    EXPECT_EQ(defined.results, "[2400,20,3,\"box box\",\"box\"]");
}
