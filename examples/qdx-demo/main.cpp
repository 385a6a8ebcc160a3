// main.cpp - qdx-demo: a console host that starts the sample feature library and runs a short script.
//
// The host's side of the library in the order a host goes through it: initialise the modules,
// register the collection getters, announce every extension to the application, evaluate the
// start-up script code, then hand script calls to QDXStrongModule::RunCommand. With --wiki the
// documentation section shows each extension's wiki page instead of its help text; --help tells the rest.
#include "DemoCommandLine.h"
#include "DemoHostModule.h"
#include "HostStartup.h"
#include "SampleFeatureLibrary.h"
#include "ScriptConsole.h"

#include "ActiveCollections.h"
#include "ConsoleApplicationServices.h"
#include "ModuleTree.h"
#include "ServiceSetCollection.h"
#include "Utf8Text.h"

#include "QDXAppColorDocStartupJSCode_QDX.h"
#include "QDXStrongModule_QDX.h"
#include "StandardTypes_QDX.h"

#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

using QDXDemo::ScriptConsole;

// Drives the whole demo and writes its sections to standard output. The module trees are walked
// three times: to list the modules, to announce their extensions while gathering the full names,
// and to print their script code. The gathered names then select the documentation to print, and
// RunScript makes its calls last, when modules, services and getters are in place. Failures of
// script calls end up in the transcript and do not change the exit status.
void Section(const char* title)
{
    std::cout << "\n== " << title << '\n';
}

// Plays a fixed sequence in which later steps depend on earlier ones: the sphere and the options
// object are used again, and each announcement must stand directly before the call it is meant
// for. The first string of each call is only the text for the transcript; the values are passed
// separately, so a change to one needs the same change to the other.
void RunScript(ScriptConsole& script)
{
    script.Comment("A plain call: two arguments, one return value.");
    script.Call("Sample.add(2, 3)", "SampleFeatureLibrary", "add", {CreateWeakValue(2), CreateWeakValue(3)});
    // 2.5 is passed as a double, where the call before passed an int in the same place.
    script.Call("Sample.add(2.5, 3)", "SampleFeatureLibrary", "add",
                {CreateWeakValue(2.5), CreateWeakValue(3)});
    // 2147483647 is the largest 32-bit int, so the sum 2147483648 does not fit; the sample's add
    // reports that with std::overflow_error.
    script.Call("Sample.add(2147483647, 1)", "SampleFeatureLibrary", "add",
                {CreateWeakValue(2147483647), CreateWeakValue(1)});

    script.Comment("Warnings logged by the body reach the application as one message when the run ends.");
    script.Call("Sample.clamp(12, 10, 0)", "SampleFeatureLibrary", "clamp",
                {CreateWeakValue(12.0), CreateWeakValue(10.0), CreateWeakValue(0.0)});

    script.Comment("A constructor command returning a value of the sample's own strong type.");
    // Kept for the tessellate call further down; the pointer is empty if this call fails.
    const std::shared_ptr<WeakValue> sphere = script.Call("var sphere = Sample.Geometry.Sphere(2)",
                                                          "SampleGeometry", "Sphere", {CreateWeakValue(2.0)});

    script.Comment("Two signatures with an optional tail; the arguments pick the signature.");
    script.Call("Sample.Geometry.area(1)", "SampleGeometry", "area", {CreateWeakValue(1.0)});
    // The script names an enumeration member, but what is passed is its plain int value, 1.
    script.Call("Sample.Geometry.area(3, 4, Sample.Geometry.area.unitValues.Centimetre)", "SampleGeometry",
                "area", {CreateWeakValue(3.0), CreateWeakValue(4.0), CreateWeakValue(1)});
    script.Call("Sample.Geometry.area(3, 4, 5, 6)", "SampleGeometry", "area",
                {CreateWeakValue(3.0), CreateWeakValue(4.0), CreateWeakValue(5.0), CreateWeakValue(6.0)});

    script.Comment("An options object: settings go in before the call, the output comes back in it.");
    const std::shared_ptr<WeakValue> options = script.CreateOptions(
        "var options = Sample.Geometry.tessellate.createOptions()", L"Sample.Geometry.tessellate");
    script.SetOption("options.tolerance = 0.01", options, "tolerance", CreateWeakValue(0.01));
    script.SetOption("options.minimumSegments = 12", options, "minimumSegments", CreateWeakValue(12));
    // The same options pointer that received the two settings is passed here, which is why
    // triangleCount can be read from it afterwards.
    script.Call("Sample.Geometry.tessellate(sphere, options)", "SampleGeometry", "tessellate",
                {sphere, options});
    script.ReadOption("options.triangleCount", options, "triangleCount");

    script.Comment("An announced failure is suppressed; the call then returns what the command holds.");
    // The message is wrapped in std::wstring because the command's property has that type, and a
    // bare wide literal does not.
    script.Call("App.expectFailure(\"The radius must be a positive number.\")", "QDXDemoHost",
                "expectFailure", {CreateWeakValue(std::wstring(L"The radius must be a positive number."))});
    script.Call("Sample.Geometry.Sphere(-1)", "SampleGeometry", "Sphere", {CreateWeakValue(-1.0)});

    script.Comment("A command that succeeds although a failure was announced is reported as an error.");
    script.Call("App.expectFailure(\"The sum of a and b does not fit in an integer.\")", "QDXDemoHost",
                "expectFailure",
                {CreateWeakValue(std::wstring(L"The sum of a and b does not fit in an integer."))});
    // 1 + 1 gives 2, which fits, so the announced failure does not happen.
    script.Call("Sample.add(1, 1)", "SampleFeatureLibrary", "add", {CreateWeakValue(1), CreateWeakValue(1)});
}

} // namespace

int main(int argc, char** argv)
{
    QDXDemo::DemoCommandLine line;
    try
    {
        // Starts at argv + 1 to leave out the program name, which Parse would refuse as an
        // unexpected argument.
        line = QDXDemo::DemoCommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    }
    catch (const std::invalid_argument& error)
    {
        // Messages from Parse end with a full stop, so the hint follows as a second sentence:
        // "Unknown option --foo. Try 'qdx-demo --help'."
        std::cerr << "qdx-demo: " << error.what() << " Try 'qdx-demo --help'.\n";
        return 2;
    }
    // Help is tested before the version, so with both options only the usage text appears. Both
    // return before any module is created.
    if (line.showHelp)
    {
        std::cout << QDXDemo::DemoCommandLine::UsageText();
        return 0;
    }
    if (line.showVersion)
    {
        std::cout << "qdx-demo " << QDXDEMO_VERSION << "\n";
        return 0;
    }

    QDXHostKit::ConsoleApplicationServices::Options console;
    console.indentContinuationLines = true;
    console.listAnnouncements = true;
    // Both stream arguments are std::cout, so what the application writes falls into place between
    // the lines of the transcript.
    QDXHostKit::ConsoleApplicationServices application(std::cout, std::cout, console);

    Section("Initialising the modules");
    // These pointers hold the module trees until main returns, so the later walks and script calls
    // work on the same modules.
    const std::vector<std::shared_ptr<QDXStrongModule>> roots = {Sample::CreateSampleFeatureLibraryModule(),
                                                                 QDXDemo::CreateDemoHostModule()};
    for (const std::shared_ptr<QDXStrongModule>& root : roots)
    {
        root->Initialize();
        QDXHostKit::VisitModules(
            *root, [](QDXStrongModule& module)
            { std::cout << module.GetName() << " (" << QDXHostKit::ScriptPath(module) << ")\n"; });
    }
    // The demo has no document or view of its own, so one collection answers all three getters;
    // commands that ask it for document or view services find none.
    QDXHostKit::ActiveCollections::RegisterGetters();
    const auto collection = std::make_shared<QDXHostKit::ServiceSetCollection>(application);
    // A named local, so it exists until main returns and goes away before the collection and the
    // application it builds on.
    const QDXHostKit::ActiveCollections collections(collection, collection, collection);

    Section("Extensions announced to the application");
    std::vector<std::wstring> extensions;
    for (const std::shared_ptr<QDXStrongModule>& root : roots)
    {
        QDXHostKit::VisitModules(*root,
                                 [&extensions](QDXStrongModule& module)
                                 {
                                     // Announcing and gathering share one walk, so the
                                     // documentation later follows the order of the announcements:
                                     // module by module, and by key within a module.
                                     QDXDemo::RegisterExtensionsWithApp(module);
                                     for (const std::wstring& name : QDXDemo::FullExtensionNames(module))
                                     {
                                         extensions.push_back(name);
                                     }
                                 });
    }

    Section("Start-up script code");
    for (const std::shared_ptr<QDXStrongModule>& root : roots)
    {
        QDXHostKit::VisitModules(*root, [](QDXStrongModule& module)
                                 { QDXDemo::PrintScriptCode(std::cout, module); });
    }
    std::cout << "-- QDXAppColorDocStartupJSCodeString()\n"
              << QDXHostKit::Utf8FromWide(QDXAppColorDocStartupJSCodeString());

    Section(line.wiki ? "Wiki pages" : "Help texts");
    for (const std::wstring& name : extensions)
    {
        QDXDemo::PrintDocumentation(std::cout, name, line.wiki);
    }

    Section("A short script");
    QDXDemo::ScriptConsole script(std::cout);
    RunScript(script);

    return 0;
}
