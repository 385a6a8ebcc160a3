// SortedNameMapTest.cpp - The sorted array behind a command's properties.
#include "detail/SortedNameMap_QDX.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using QDXCommandsNamespace::SortedNameMap;

TEST(SortedNameMap, KeepsByteOrderAndRefusesATakenName)
{
    SortedNameMap<int> map;
    for (const char* name : {"radius", "Width", "a", "\xC3\xA9", "b", "_x"})
    {
        // The value is the size before the insertion, so it records the order of arrival: radius
        // 0, Width 1, a 2, and b 4.
        EXPECT_TRUE(map.try_emplace(name, static_cast<int>(map.size())).second) << "for " << name;
    }
    const auto taken = map.try_emplace("a", 99);
    EXPECT_FALSE(taken.second);
    // The refused insertion points to the existing entry, which keeps its 2 instead of the 99.
    EXPECT_EQ(taken.first->second, 2);

    std::vector<std::string> names;
    for (const auto& entry : map)
    {
        names.push_back(entry.first);
    }
    // Bytes compare as unsigned values: W is 0x57, _ is 0x5F, a is 0x61, and 0xC3 comes last.
    EXPECT_EQ(names, (std::vector<std::string>{"Width", "_x", "a", "b", "radius", "\xC3\xA9"}));
    EXPECT_EQ(map.find("b")->second, 4);
    EXPECT_EQ(map.find("c"), map.end());
    const SortedNameMap<int>& constant = map;
    EXPECT_EQ(constant.find("radius")->second, 0);
    EXPECT_EQ(constant.find("zzz"), constant.end());
}
