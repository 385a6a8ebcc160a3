// ConsoleApplicationServicesTest.cpp - The console application as either example host configures it.
#include "ConsoleApplicationServices.h"

#include <gtest/gtest.h>

#include <sstream>

using QDXHostKit::ConsoleApplicationServices;

namespace
{

// Checks what the console application writes and keeps under two configurations. Announce feeds
// the same two extensions and two objects to both tests, so the differences come from the options
// and streams. The first test turns indentation and listing on and shares one stream; the second
// keeps the defaults and uses two.
void Announce(ConsoleApplicationServices& application)
{
    application.AddExtensionInfo({L"A", L"box"}, {L"int a", L"[options]"}, L"Boxes a number.");
    // No arguments and no description: the signature must still show its empty parentheses.
    application.AddExtensionInfo({L"now"}, {}, L"");
    application.AddObjectInfo({L"A", L"box", L"modeValues", L"Fast"}, L"");
    application.AddObjectInfo({L"A", L"box", L"modeValues", L"Exact"}, L"Slow but exact.");
}

} // namespace

TEST(ConsoleApplicationServices, OneConsoleIndentsContinuationLinesAndListsAnnouncements)
{
    std::ostringstream console;
    ConsoleApplicationServices::Options options;
    options.indentContinuationLines = true;
    options.listAnnouncements = true;
    // Passing one stream for both roles puts messages and announcements into a single string,
    // which also fixes their order.
    ConsoleApplicationServices application(console, console, options);

    application.PrintMessage(L"one line", IQDXApplicationCoreServices::Message);
    // The final line feed must not produce a further, empty line.
    application.PrintMessage(L"first\nsecond\n", IQDXApplicationCoreServices::Warning);
    application.PrintMessage(L"broken\n\u00E9", IQDXApplicationCoreServices::Error);
    Announce(application);

    // Later lines are indented by the width of the prefix: "[warning] " has ten characters,
    // "[error] " eight. With an empty description an extension keeps its " - ", while an object
    // drops it. The accented letter arrives as two UTF-8 bytes.
    EXPECT_EQ(console.str(), "[message] one line\n"
                             "[warning] first\n"
                             "          second\n"
                             "[error] broken\n"
                             "        \xC3\xA9\n"
                             "[extension] A.box(int a, [options]) - Boxes a number.\n"
                             "[extension] now() - \n"
                             "[object] A.box.modeValues.Fast\n"
                             "[object] A.box.modeValues.Exact - Slow but exact.\n");
}

TEST(ConsoleApplicationServices, AnnouncementsAreKeptAndListedOnlyWhenAskedFor)
{
    std::ostringstream out;
    std::ostringstream err;
    ConsoleApplicationServices application(out, err);
    Announce(application);
    application.PrintMessage(L"first\nsecond", IQDXApplicationCoreServices::Warning);

    // Nothing is listed by default, although the announcements have been made; they are read back
    // further down.
    EXPECT_EQ(out.str(), "");
    // The warning goes to the second stream, and its second line starts at the margin.
    EXPECT_EQ(err.str(), "[warning] first\nsecond\n");
    // ASSERT stops the test here if the size is wrong, since the lines below index into the list.
    ASSERT_EQ(application.GetExtensionInfos().size(), 2u);
    EXPECT_EQ(application.GetExtensionInfos()[0].Signature(), L"A.box(int a, [options])");
    EXPECT_EQ(application.GetExtensionInfos()[0].description, L"Boxes a number.");
    EXPECT_EQ(application.GetExtensionInfos()[1].Signature(), L"now()");
    ASSERT_EQ(application.GetObjectInfos().size(), 2u);
    EXPECT_EQ(application.GetObjectInfos()[1].Name(), L"A.box.modeValues.Exact");
    EXPECT_EQ(application.GetObjectInfos()[1].description, L"Slow but exact.");
}
