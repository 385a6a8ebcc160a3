// HostTest.cpp - Start-up in the host's order, and hosts that follow one another in one process.
#include "Host.h"

#include "CommandBase_QDX.h"
#include "QDXStrongModule_QDX.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

using namespace QDXHost;

namespace
{

// Checks the start of a whole host and what it reports when a start or a run fails. The helpers
// build module trees that fail in different ways: a factory that returns nothing, a module whose
// initializer throws, and a command with a faulty signature two levels down. A test passes such a
// factory to Start and compares the text of the exception. The other tests start a host without
// extra trees, run short scripts and read the streams of the fixture. Start has to come before
// Run.
std::shared_ptr<QDXStrongModule> NoModule()
{
    return nullptr;
}

// A name the library refuses while the module registers its command.
void InitializeBadlyNamed(QDXStrongModule& /*module*/)
{
    throw std::logic_error("You attempted to register the following extension - \"la bel\" \n");
}

std::shared_ptr<QDXStrongModule> BadlyNamedModule()
{
    return std::make_shared<QDXStrongModule>("Badly", L"", "Badly", &InitializeBadlyNamed, nullptr);
}

// A command whose signature names a property it never registered, in the sub-module Garden.Beds.
class Weed : public CommandBase
{
public:
    Weed()
    {
        RegisterCommandInfo("weed", L"Weeds a bed.");
        RegisterMember<&Weed::_rows>("rows", L"How many rows.", In, Required);
        // The signature names depth although just rows is registered above, which is the mismatch
        // the test expects to be reported.
        RegisterArgList(ArgumentList{"rows", "depth"});
    }

private:
    void RunImpl() override {}

    int _rows = 0;
};

void InitializeBeds(QDXStrongModule& module)
{
    module.Register(Weed(), [] { return std::shared_ptr<CommandBase>(std::make_shared<Weed>()); });
}

void InitializeGarden(QDXStrongModule& module)
{
    // The sub-module is initialized while its parent is, so its failure passes through the root's
    // initialization. The error then names the tree by its root HostTestGarden and the command by
    // its path Garden.Beds.weed.
    module.AddAndInitialize(
        std::make_shared<QDXStrongModule>("HostTestBeds", L"", "Beds", &InitializeBeds, nullptr));
}

std::shared_ptr<QDXStrongModule> GardenModule()
{
    return std::make_shared<QDXStrongModule>("HostTestGarden", L"", "Garden", &InitializeGarden, nullptr);
}

class HostTest : public ::testing::Test
{
protected:
    std::ostringstream out;
    std::ostringstream err;
};

} // namespace

TEST_F(HostTest, BindsWhatRegistrationDeliversAndRunsTheStartupCode)
{
    Host host(out, err);
    host.Start({});
    const std::vector<ExtensionInfo>& infos = host.Services().Application().GetExtensionInfos();
    // This has to be an assertion that ends the test, since the lines below index the first two
    // entries.
    ASSERT_GE(infos.size(), 2u);
    EXPECT_EQ(infos[0].namePath, (std::vector<std::wstring>{L"App", L"expectFailure"}));
    EXPECT_EQ(infos[0].arguments,
              (std::vector<std::wstring>{L"VectorOfWString messages", L"[int trapType]", L"[options]"}));
    // One registered command can deliver several entries: a command with options also brings its
    // createOptions function, listed right after it.
    EXPECT_EQ(infos[1].namePath, (std::vector<std::wstring>{L"App", L"expectFailure", L"createOptions"}));
    EXPECT_EQ(host.Services().Application().GetObjectInfos().size(), 2u); // EFAIL and ETRAP

    // The functions, the enumeration objects and the colours are there before any script runs.
    EXPECT_EQ(
        host.Engine().EvaluateToString("typeof App.expectFailure.createOptions + ' ' + typeof View.rerender"),
        "function function");
    EXPECT_EQ(host.Engine().EvaluateToString("JSON.stringify(App.expectFailure.trapTypeValues)"),
              "{\"EFAIL\":0,\"ETRAP\":1}");
    EXPECT_EQ(host.Engine().EvaluateToString("App.Color.Docs.GREEN_EDGE.green"), "179");
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(), "");
}

TEST_F(HostTest, HostsFollowOneAnotherAndLeaveNoModulesBehind)
{
    // The second round would meet whatever the first host left in the library's registry of
    // modules.
    for (int run = 0; run < 2; ++run)
    {
        Host host(out, err);
        host.Start({});
        // Comparing addresses shows that the name leads to the module of the current host and not
        // to one with the same name from the round before.
        EXPECT_EQ(&QDXStrongModule::GetByName("QDXHostColor"), host.Modules()[1]) << "in run " << run;
        // A value the script keeps is released with the engine, before the module trees go.
        ASSERT_TRUE(host.Run(ScriptSource{false, "var kept = App.Color.createRGB(1, 2, 3);"}));
    }
    // Both hosts are destroyed by now, so the lookup by name has to fail even for a module that
    // the host itself supplies.
    EXPECT_THROW(QDXStrongModule::GetByName("QDXHostApplication"), std::logic_error);
}

TEST_F(HostTest, AFactoryWithoutModuleStopsTheStart)
{
    Host host(out, err);
    try
    {
        host.Start({&NoModule});
        // Reached only if Start returns normally. Without it the test would pass when no exception
        // is thrown at all.
        FAIL() << "no exception";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_STREQ(error.what(), "A module tree factory returned no module.");
    }
}

TEST_F(HostTest, AFailedRegistrationNamesItsModuleTree)
{
    Host host(out, err);
    try
    {
        host.Start({&BadlyNamedModule});
        FAIL() << "no exception";
    }
    catch (const std::runtime_error& error)
    {
        // The newline at the end of the library's text is removed but the space before it stays,
        // so the expected text ends in a space.
        EXPECT_STREQ(error.what(), "The module tree Badly failed to start: You attempted to register the "
                                   "following extension - \"la bel\" ");
    }
}

TEST_F(HostTest, AFailedRegistrationOfACommandNamesTheCommandAndTheRegistration)
{
    Host host(out, err);
    try
    {
        host.Start({&GardenModule});
        FAIL() << "no exception";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_STREQ(error.what(),
                     "The module tree HostTestGarden failed to start: Garden.Beds.weed could not "
                     "register the signature (rows, depth): The signature argument (depth) does "
                     "not exist in the list of available properties for weed");
    }
}

TEST_F(HostTest, AFailedRunReportsWhereItFailed)
{
    Host host(out, err);
    host.Start({});
    EXPECT_FALSE(host.Run(ScriptSource{false, "\nApp.setDefaultFaceAlpha('x');"}));
    EXPECT_EQ(err.str(),
              "-e:2: Error: The arguments passed in for App.setDefaultFaceAlpha do not match any of the "
              "available signatures\n"
              "The signature of App.setDefaultFaceAlpha does not fit the arguments (WString):\n"
              "  App.setDefaultFaceAlpha({int or null} alpha): argument 1 (alpha) must be {int or null}, "
              "got WString\n");
    EXPECT_FALSE(host.Run(ScriptSource{true, "no-such-file.js"}));
    // The stream still holds the report of the first run, so the comparison starts at the last
    // place where the host's own prefix occurs.
    EXPECT_EQ(err.str().substr(err.str().rfind("qdxhost:")),
              "qdxhost: cannot read no-such-file.js: No such file or directory\n");
}

// The library reports it to the application and throws it; the script's error shows it once.
TEST_F(HostTest, AnUnexpectedSuccessIsShownOnceWhereTheScriptFailed)
{
    Host host(out, err);
    host.Start({});
    EXPECT_FALSE(host.Run(ScriptSource{false, "App.expectFailure('x');\nApp.setDefaultFaceAlpha(1);"}));
    EXPECT_EQ(err.str(),
              "-e:2: Error: CHANGE IN BEHAVIOR - POSSIBLE IMPROVEMENT. This command (setDefaultFaceAlpha), "
              "that used to fail, is now successful. If this is confirmed to be an improvement, please "
              "update the FunctionTests\\InputData\\...\\*.js file.\n");
}
