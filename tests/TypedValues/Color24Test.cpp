// Color24Test.cpp - RGB colours of three 0..255 channels.
#include "Color24_QDX.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using QDXCommandsNamespace::Color24;
using ::testing::StrEq;
using ::testing::ThrowsMessage;

namespace
{

// Exercises Color24 through its setters, getters and comparison operators, reading the state back
// as text such as "10,20,0" so that one comparison covers all three channels. The range tests pair
// rejected calls with a check of what the object holds afterwards, because the setters differ
// there: Set keeps the channels it assigned before the bad one, while a failing single-channel
// setter leaves the colour as it was. The constant is the exact message expected of a rejection.
const char* const kRangeMessage = "Only value between 0 and 255 allowed";

std::string Channels(const Color24& color)
{
    // Starts from -1, which no channel can hold, so an output that Get left unwritten would show
    // in the text.
    int red = -1;
    int green = -1;
    int blue = -1;
    color.Get(red, green, blue);
    return std::to_string(red) + "," + std::to_string(green) + "," + std::to_string(blue);
}

TEST(Color24, ComparesAllThreeChannels)
{
    EXPECT_TRUE(Color24(0, 0, 0) == Color24());
    // This pair and the next two differ in one channel each, so a comparison that skipped a
    // channel would call one of them equal.
    EXPECT_TRUE(Color24(1, 2, 3) != Color24(1, 2, 4));
    EXPECT_TRUE(Color24(1, 2, 3) != Color24(0, 2, 3));
    EXPECT_TRUE(Color24(1, 2, 3) != Color24(1, 0, 3));
    EXPECT_FALSE(Color24(1, 2, 3) != Color24(1, 2, 3));
}

TEST(Color24, ChannelsAreReadBackAsIntegersAndNormalized)
{
    const Color24 color(255, 0, 51);
    EXPECT_EQ(Channels(color), "255,0,51");
    EXPECT_EQ(color.GetRed(), 255);
    EXPECT_EQ(color.GetGreen(), 0);
    EXPECT_EQ(color.GetBlue(), 51);
    float red = -1.0f;
    float green = -1.0f;
    float blue = -1.0f;
    color.Get(red, green, blue);
    EXPECT_EQ(red, 1.0f);
    EXPECT_EQ(green, 0.0f);
    // 51 / 255 is 0.2, and the comparison is exact, so the result has to be the very float that
    // 0.2f denotes.
    EXPECT_EQ(blue, 0.2f);
}

TEST(Color24, SetAssignsInOrderAndStopsAtTheFirstChannelOutOfRange)
{
    struct Case
    {
        int red, green, blue;
        bool throws;
        const char* after;
    };
    // The colour starts at 0,0,0. With 10, 300, 20 red is stored, green throws and blue is not
    // reached, which leaves 10,0,0 although 20 is in range.
    const Case cases[] = {{10, 300, 20, true, "10,0,0"},
                          {-1, 5, 5, true, "0,0,0"},
                          {10, 20, 256, true, "10,20,0"},
                          {10, 20, 30, false, "10,20,30"}};
    for (Case c : cases)
    {
        const std::string input =
            std::to_string(c.red) + "," + std::to_string(c.green) + "," + std::to_string(c.blue);
        Color24 color;
        if (c.throws)
        {
            EXPECT_THAT([&] { color.Set(c.red, c.green, c.blue); },
                        ThrowsMessage<std::range_error>(StrEq(kRangeMessage)))
                << "for " << input;
        }
        else
        {
            color.Set(c.red, c.green, c.blue);
        }
        EXPECT_EQ(Channels(color), c.after) << "for " << input;
    }
    EXPECT_THAT([] { Color24(1, 2, 300); }, ThrowsMessage<std::range_error>(StrEq(kRangeMessage)));
}

TEST(Color24, AFailingChannelSetterChangesNothing)
{
    Color24 color(1, 2, 3);
    EXPECT_THAT([&] { color.SetRed(-5); }, ThrowsMessage<std::range_error>(StrEq(kRangeMessage)));
    EXPECT_THAT([&] { color.SetGreen(256); }, ThrowsMessage<std::range_error>(StrEq(kRangeMessage)));
    EXPECT_THAT([&] { color.SetBlue(1000); }, ThrowsMessage<std::range_error>(StrEq(kRangeMessage)));
    EXPECT_EQ(Channels(color), "1,2,3");
    color.SetRed(255);
    color.SetGreen(0);
    color.SetBlue(128);
    EXPECT_EQ(Channels(color), "255,0,128");
    Color24 copy;
    copy = color;
    EXPECT_TRUE(copy == color);
}

} // namespace
