// HptTest.cpp - The scope timer and the time it publishes.
#include "Hpt_QDX.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

namespace
{

// Checks that an Hpt, when destroyed, publishes the seconds since its start time in the static
// Hpt::LastExtensionTime. The tests use nested scopes, so a closing brace ends a measurement, and
// compare the result with known sleeps. The static outlives each test, so TearDown restores -1,
// the value expected before the first timer ends.
class HptTest : public ::testing::Test
{
protected:
    void TearDown() override { Hpt::LastExtensionTime = -1.0; }

    // Tells a value in whole milliseconds from a finer one: 0.2 s scales to 200, and the tolerance
    // absorbs floating-point error.
    static void ExpectWholeMilliseconds(double seconds)
    {
        const double milliseconds = seconds * 1000.0;
        EXPECT_NEAR(milliseconds, std::round(milliseconds), 1e-6) << "for " << seconds << " s";
    }
};

// Runs first in this file, before any timer of the process has been destroyed.
TEST_F(HptTest, PublishesTheLastScopeInSeconds)
{
    EXPECT_EQ(Hpt::LastExtensionTime, -1.0);
    {
        Hpt timer;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    EXPECT_GE(Hpt::LastExtensionTime, 0.2);
    EXPECT_LT(Hpt::LastExtensionTime, 10.0);
    ExpectWholeMilliseconds(Hpt::LastExtensionTime);
}

TEST_F(HptTest, AssignmentTakesTheStartTimeAndTheLastDestroyedWins)
{
    {
        Hpt early;
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        {
            Hpt late;
            // After the copy, late counts from early's start and so reports at least 0.3 s despite
            // its own brief life.
            late = early;
        }
        EXPECT_GE(Hpt::LastExtensionTime, 0.3);
        {
            Hpt fresh;
        }
        EXPECT_GE(Hpt::LastExtensionTime, 0.0);
        EXPECT_LT(Hpt::LastExtensionTime, 0.3);
    }
    EXPECT_GE(Hpt::LastExtensionTime, 0.3);
    ExpectWholeMilliseconds(Hpt::LastExtensionTime);
}

} // namespace
