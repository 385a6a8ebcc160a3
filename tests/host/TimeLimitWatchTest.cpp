// TimeLimitWatchTest.cpp - The --timeout watch: the limit's flag and message, and a stop that ends it all.
#include "TimeLimitWatch.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

using QDXHost::TimeLimitWatch;

// Checks a time limit on a script, whose flag and message are static and so shared by the process.
// Once the limit passes, the flag goes up first, and the callback that ends everything follows
// about a second later unless the watch is stopped before.
TEST(TimeLimitWatch, AWatchStoppedBeforeItsLimitNeverEndsTheScript)
{
    std::atomic<bool> ended{false};
    {
        TimeLimitWatch watch(60, "60", [&ended] { ended = true; });
        EXPECT_FALSE(TimeLimitWatch::Over());
        EXPECT_EQ(TimeLimitWatch::Message(), "The script exceeded its time limit of 60 s.");
    }
    EXPECT_FALSE(ended);
}

TEST(TimeLimitWatch, AStopWithinTheSecondAfterTheLimitClearsItAndEndsNothing)
{
    std::atomic<bool> ended{false};
    TimeLimitWatch watch(0.001, "1e-3", [&ended] { ended = true; });
    // Waiting ends after 900 ms, ahead of the callback.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(900);
    while (!TimeLimitWatch::Over() && std::chrono::steady_clock::now() < giveUp)
    {
        std::this_thread::yield();
    }
    ASSERT_TRUE(TimeLimitWatch::Over());
    EXPECT_EQ(TimeLimitWatch::Message(), "The script exceeded its time limit of 1e-3 s.");
    watch.Stop();
    EXPECT_FALSE(TimeLimitWatch::Over());
    EXPECT_FALSE(ended);
    // A second stop must do no harm.
    watch.Stop();
}
