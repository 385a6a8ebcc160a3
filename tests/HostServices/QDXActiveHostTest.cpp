// QDXActiveHostTest.cpp - One host runs at a time, and calls from other threads than its own are refused.
#include "QDXActiveHost_QDX.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <thread>

namespace
{

// Checks that a second QDXActiveHost cannot be made while one lives, and that RequireHostThread
// refuses other threads while a host lives but lets them through without one. The helpers turn a
// thrown std::logic_error into its text, on the calling thread or on a fresh one, so the tests
// compare messages and an empty text means that nothing was thrown. The running host is state of
// the whole process, so the tests rely on scope to end the hosts they make.
const char* const SecondHost =
    "Another host is running in this process: only one QDXActiveHost may be alive at a time.";

// The message of the std::logic_error the action throws, or "" when it throws nothing.
std::string LogicErrorOf(const std::function<void()>& action)
{
    try
    {
        action();
    }
    catch (const std::logic_error& error)
    {
        return error.what();
    }
    return "";
}

std::string OnOtherThread(const std::function<void()>& action)
{
    std::string message;
    // The error is caught inside the new thread, because an exception that leaves a thread's
    // function ends the process through std::terminate. The join then orders the write to message
    // before its return.
    std::thread other([&] { message = LogicErrorOf(action); });
    other.join();
    return message;
}

} // namespace

TEST(QDXActiveHost, OneHostRunsAtATime)
{
    EXPECT_FALSE(QDXActiveHost::IsRunning());
    {
        const QDXActiveHost host;
        EXPECT_TRUE(QDXActiveHost::IsRunning());
        EXPECT_EQ(LogicErrorOf([] { const QDXActiveHost second; }), SecondHost) << "on the host thread";
        EXPECT_EQ(OnOtherThread([] { const QDXActiveHost second; }), SecondHost) << "on another thread";
        EXPECT_TRUE(QDXActiveHost::IsRunning()) << "after the refused ones";
    }
    EXPECT_FALSE(QDXActiveHost::IsRunning());
    EXPECT_EQ(OnOtherThread([] { const QDXActiveHost next; }), "") << "once the first is gone";
}

TEST(QDXActiveHost, OtherThreadsAreRefusedWhileAHostRuns)
{
    const auto require = [] { QDXActiveHost::RequireHostThread("RunCommand"); };
    EXPECT_EQ(LogicErrorOf(require), "") << "without a host";
    EXPECT_EQ(OnOtherThread(require), "") << "without a host";
    EXPECT_FALSE(QDXActiveHost::IsHostThread());

    const QDXActiveHost host;
    EXPECT_TRUE(QDXActiveHost::IsHostThread());
    EXPECT_EQ(LogicErrorOf(require), "");
    // Starts as true, so that the false expected below can come only from the lambda having run.
    bool otherIsHost = true;
    EXPECT_EQ(OnOtherThread(
                  [&]
                  {
                      otherIsHost = QDXActiveHost::IsHostThread();
                      require();
                  }),
              "RunCommand was called on a thread other than the host's: the library is called from the "
              "thread that made the QDXActiveHost.");
    EXPECT_FALSE(otherIsHost);
}
