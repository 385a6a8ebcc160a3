// CommandLineTest.cpp - What a qdxhost command line asks for.
#include "CommandLine.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace QDXHost;

TEST(CommandLine, ScriptsKeepTheirOrderAndOptionsTakeTheirValues)
{
    const CommandLine line = CommandLine::Parse({"a.js", "-e", "App.print(1)", "--list", "--help-text",
                                                 "Sample.box", "--wiki", "pages", "--dts", "x.d.ts", "--lint",
                                                 "--timeout", "2.5", "--", "--odd.js", "b.js"});
    ASSERT_EQ(line.scripts.size(), 4u);
    EXPECT_TRUE(line.scripts[0].isFile);
    EXPECT_EQ(line.scripts[0].text, "a.js");
    EXPECT_FALSE(line.scripts[1].isFile);
    EXPECT_EQ(line.scripts[1].text, "App.print(1)");
    EXPECT_EQ(line.scripts[2].text, "--odd.js");
    EXPECT_EQ(line.scripts[3].text, "b.js");
    EXPECT_TRUE(line.list);
    EXPECT_TRUE(line.lint);
    EXPECT_EQ(line.helpTexts, std::vector<std::string>{"Sample.box"});
    EXPECT_EQ(line.wikiDirectory, "pages");
    EXPECT_EQ(line.dtsFile, "x.d.ts");
    EXPECT_EQ(line.timeout, "2.5");
    EXPECT_EQ(line.timeoutSeconds, 2.5);
    EXPECT_FALSE(line.showHelp);
    EXPECT_TRUE(CommandLine::Parse({"--help"}).showHelp);
    EXPECT_TRUE(CommandLine::Parse({"--version"}).showVersion);
}

TEST(CommandLine, MistakesAreNamed)
{
    const struct
    {
        std::vector<std::string> arguments;
        const char* message;
    } cases[] = {
        {{"--wiki"}, "The option --wiki needs a value."},
        {{"a.js", "-e"}, "The option -e needs a value."},
        {{"--frobnicate"}, "Unknown option --frobnicate."},
        {{"--timeout", "0"}, "The option --timeout needs a positive number of seconds, not 0."},
        {{"--timeout", "2s"}, "The option --timeout needs a positive number of seconds, not 2s."},
    };
    for (const auto& item : cases)
    {
        try
        {
            CommandLine::Parse(item.arguments);
            ADD_FAILURE() << "no exception for " << item.message;
        }
        catch (const std::invalid_argument& error)
        {
            EXPECT_STREQ(error.what(), item.message);
        }
    }
}
