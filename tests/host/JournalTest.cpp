// JournalTest.cpp - What the journal leaves out: calls of excluded commands, and everything while it is off.
#include "Journal.h"
#include "Host.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

using namespace QDXHost;

namespace
{

const char* const Header =
    "// A journal of native calls. Run it with the host that wrote it: each call is made "
    "again and its result checked.\n";

TEST(JournalTest, LeavesOutExcludedCommandsAndCallsAfterItStops)
{
    std::ostringstream out;
    std::ostringstream err;
    Host host(out, err);
    host.Start({});
    auto journal = std::make_unique<std::ostringstream>();
    std::ostringstream& text = *journal;
    Journal::Exclude(L"View.rerender");
    Journal::Start(std::move(journal), host.Binding(), host.Namespace());
    struct Stopped // however the test ends, the tests after it run without a journal
    {
        ~Stopped() { Journal::Stop(); }
    } stopped;
    // A call the start-up code made returned App.Color.WHITE; the journal refers to it where it lies.
    ASSERT_TRUE(host.Run(ScriptSource{false, "View.rerender(); App.setDefaultEdgeColor(App.Color.WHITE);"}));
    EXPECT_EQ(text.str(), std::string(Header) + "App.setDefaultEdgeColor(App.Color.WHITE);\n");
    Journal::Stop();
    EXPECT_EQ(Journal::Active(), nullptr);
    ASSERT_TRUE(host.Run(ScriptSource{false, "App.setDefaultEdgeColor(null);"}));
    EXPECT_EQ(err.str(), "");
}

} // namespace
