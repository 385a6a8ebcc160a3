// Int8Test.cpp - Integers restricted to 0..255.
#include "Int8_QDX.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using QDXCommandsNamespace::Int8;
using ::testing::StrEq;
using ::testing::ThrowsMessage;

namespace
{

// Checks the range rule of Int8, its normalised value and its copying and comparing. The three
// ways to give it an int are wrapped as named functions of one signature, so the same accepted and
// rejected numbers go through each of them.
struct Setter
{
    const char* name;
    std::function<void(Int8&, int)> set;
};

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const std::vector<Setter>& AllSetters()
{
    static const std::vector<Setter> setters = {
        {"constructor", [](Int8& target, int value) { target = Int8(value); }},
        {"assignment", [](Int8& target, int value) { target = value; }},
        {"Set", [](Int8& target, int value) { target.Set(value); }},
    };
    return setters;
}

TEST(Int8, EveryIntegerEntryAcceptsTheBoundsAndRejectsWhatLiesOutside)
{
    for (const Setter& setter : AllSetters())
    {
        for (int accepted : {0, 1, 254, 255})
        {
            Int8 value;
            setter.set(value, accepted);
            EXPECT_EQ(value.Get(), accepted) << setter.name << " of " << accepted;
        }
        // Cut to eight bits, -1 would become 255 and 256 would become 0, so the check has to see
        // the full int.
        for (int rejected : {-1, 256, INT_MIN, INT_MAX})
        {
            // Starts at 7 and not at the default 0, so a rejected call that reset the object would
            // be noticed.
            Int8 value(7);
            EXPECT_THAT([&] { setter.set(value, rejected); },
                        ThrowsMessage<std::range_error>(StrEq("Only value between 0 and 255 allowed")))
                << setter.name << " of " << rejected;
            EXPECT_EQ(value.Get(), 7) << setter.name << " of " << rejected << " changed the value";
        }
    }
}

TEST(Int8, NormalizesToTheUnitInterval)
{
    const std::vector<std::pair<int, float>> cases = {{0, 0.0f}, {255, 1.0f}, {51, 0.2f}};
    for (const auto& [value, expected] : cases)
    {
        EXPECT_EQ(Int8(value).GetNormalized(), expected) << "for " << value;
    }
}

TEST(Int8, CopiesAndComparesByValue)
{
    const Int8 a(200);
    Int8 b;
    EXPECT_EQ(b.Get(), 0);
    EXPECT_TRUE(a != b);
    b = a;
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a != b);
    Int8& self = b;
    // Assigns b to itself through the reference; the value has to survive as 200.
    b = self;
    EXPECT_EQ(Int8(b).Get(), 200);
}

} // namespace
