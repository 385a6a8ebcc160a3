// AngularRangeTest.cpp - Angle ranges and the full circle.
#include "AngularRange_QDX.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

using ::testing::StrEq;
using ::testing::ThrowsMessage;

namespace
{

// atan2(0, -1) is pi, which avoids M_PI, a constant that standard C++ does not guarantee.
const double kTwoPi = 2.0 * std::atan2(0.0, -1.0);

// Checks each way of reading a range without angles. The two differ on purpose: Get reports 0 and
// 0, while GetEndAngle reports two pi.
void ExpectFullCircle(AngularRange range, const char* context)
{
    // Starting at -1 makes the check fail if Get leaves its outputs untouched.
    double start = -1.0;
    double end = -1.0;
    range.Get(start, end);
    EXPECT_EQ(start, 0.0) << context;
    EXPECT_EQ(end, 0.0) << context;
    EXPECT_EQ(range.GetStartAngle(), 0.0) << context;
    EXPECT_EQ(range.GetEndAngle(), kTwoPi) << context;
    for (double tolerance : {0.0, 0.5, 100.0})
    {
        EXPECT_TRUE(range.CoversFullCircle(tolerance)) << context << " with tolerance " << tolerance;
    }
}

TEST(AngularRange, WithoutAnglesItIsTheFullCircle)
{
    EXPECT_EQ(kTwoPi, 6.283185307179586);
    ExpectFullCircle(AngularRange(), "default");
    std::vector<double> empty;
    ExpectFullCircle(AngularRange(empty), "empty vector");
    // Begins with real angles, so the assignment has to remove them and not merely leave an empty
    // range empty.
    AngularRange assigned(1.0, 2.0);
    assigned = AngularRange();
    ExpectFullCircle(assigned, "assigned");
}

// The start is greater than the end and the end is negative, so sorting or normalising the angles
// would show up.
TEST(AngularRange, GivenAnglesAreKeptUnchanged)
{
    std::vector<double> pair = {3.5, -1.25};
    for (const AngularRange& range :
         {AngularRange(3.5, -1.25), AngularRange(pair), AngularRange(AngularRange(pair))})
    {
        double start = 0.0;
        double end = 0.0;
        range.Get(start, end);
        EXPECT_EQ(start, 3.5);
        EXPECT_EQ(end, -1.25);
        EXPECT_EQ(range.GetStartAngle(), 3.5);
        EXPECT_EQ(range.GetEndAngle(), -1.25);
    }
}

TEST(AngularRange, VectorsOfOtherSizesAreRejected)
{
    for (std::vector<double> values : {std::vector<double>{1.0}, std::vector<double>{1.0, 2.0, 3.0}})
    {
        // Construction happens inside the lambda so that the matcher can catch the exception;
        // StrEq requires the whole message to match.
        EXPECT_THAT([&] { AngularRange range(values); },
                    ThrowsMessage<std::invalid_argument>(
                        StrEq("Please use a vector of size 0 or 2 to construct an AngularRange object.")))
            << "for size " << values.size();
    }
}

TEST(AngularRange, CoversFullCircleComparesTheAbsoluteSpanWithTwoPiLessTheTolerance)
{
    struct Case
    {
        double start, end, tolerance;
        bool covers;
    };
    // Two pi is about 6.283, so a span of 6.0 passes with tolerance 0.3 (limit 5.983) but not with
    // 0.2 (limit 6.083). Reversed angles count by absolute span, reaching the limit exactly is
    // enough, and a tolerance of two pi accepts even an empty span.
    const Case cases[] = {
        {0.0, 6.0, 0.3, true},  {0.0, 6.0, 0.2, false},   {1.0, 0.0, 0.0, false},
        {6.0, 0.0, 0.3, true},  {0.0, kTwoPi, 0.0, true}, {-1.0, kTwoPi - 1.0, 0.0, true},
        {0.0, 10.0, 0.0, true}, {2.0, 2.0, kTwoPi, true},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(AngularRange(c.start, c.end).CoversFullCircle(c.tolerance), c.covers)
            << "for " << c.start << " to " << c.end << " with tolerance " << c.tolerance;
    }
}

TEST(AngularRange, NegativeToleranceIsRejectedWithOrWithoutAngles)
{
    // The default range covers the circle for the non-negative tolerances tried above, so
    // including it shows that the argument is checked even when the answer would not depend on it.
    for (AngularRange range : {AngularRange(), AngularRange(0.0, 1.0)})
    {
        EXPECT_THAT([&] { range.CoversFullCircle(-0.001); },
                    ThrowsMessage<std::invalid_argument>(StrEq("Negative tolerance values not allowed.")));
    }
}

} // namespace
