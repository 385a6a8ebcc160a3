// IndexedNameMapTest.cpp - The module and extension maps: tree order, hashed lookup, growth and erasure.
#include "detail/IndexedNameMap_QDX.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace
{

using QDXCommandsNamespace::Detail::IndexedNameMap;

// Names of one length that share their first and last eight bytes hash alike, so they exercise the
// probing; the short ones and the empty one take the other branches of the hash and the comparison.
std::vector<std::string> Names()
{
    std::vector<std::string> names = {"", "a", "ab", "abc", "abcd", "abcdefg", "abcdefgh", "Sample", "add"};
    for (char middle = 'a'; middle <= 'z'; ++middle)
    {
        names.push_back(std::string("SampleGe") + middle + "XLibrary");
        names.push_back(std::string("SampleGe") + middle + middle + "XLibrary");
    }
    for (int index = 0; index < 100; ++index)
    {
        names.push_back("add" + std::to_string(index));
    }
    return names;
}

/// Every name in the reference is found with its value, and no other of the names is.
void ExpectSameEntries(const IndexedNameMap<int>& map, const std::map<std::string, int>& reference)
{
    ASSERT_EQ(map.size(), reference.size());
    const std::map<std::string, int>& entries = map;
    EXPECT_EQ(entries, reference) << "order and values";
    for (const std::string& name : Names())
    {
        const auto found = map.find(name);
        const auto expected = reference.find(name);
        if (expected == reference.end())
        {
            EXPECT_EQ(found, map.end()) << "found " << name;
        }
        else
        {
            ASSERT_NE(found, map.end()) << "lost " << name;
            EXPECT_EQ(found->second, expected->second) << "for " << name;
        }
    }
}

TEST(IndexedNameMap, FindsWhatTheTreeHoldsThroughGrowthAndEveryKindOfErasure)
{
    IndexedNameMap<int> map;
    std::map<std::string, int> reference;
    const std::vector<std::string> names = Names();
    for (std::size_t index = 0; index < names.size(); ++index)
    {
        EXPECT_TRUE(map.try_emplace(names[index], static_cast<int>(index)).second);
        reference.emplace(names[index], static_cast<int>(index));
    }
    const auto taken = map.try_emplace("abc", -1);
    EXPECT_FALSE(taken.second);
    EXPECT_EQ(taken.first->second, 3);
    ExpectSameEntries(map, reference);

    // Every third name by key, every fifth of the rest by position: the entries after an erased slot
    // must stay reachable.
    for (std::size_t index = 0; index < names.size(); index += 3)
    {
        EXPECT_EQ(map.erase(names[index]), 1U);
        reference.erase(names[index]);
    }
    EXPECT_EQ(map.erase("not there"), 0U);
    for (std::size_t index = 1; index < names.size(); index += 5)
    {
        const auto position = map.find(names[index]);
        if (position != map.end())
        {
            map.erase(position);
            reference.erase(names[index]);
        }
    }
    ExpectSameEntries(map, reference);

    map["abcd"] = 40;
    map["fresh"] = 41;
    reference["abcd"] = 40;
    reference["fresh"] = 41;
    ExpectSameEntries(map, reference);
    EXPECT_EQ(map.find("fresh")->second, 41);

    for (const auto& entry : reference)
    {
        map.erase(entry.first);
    }
    EXPECT_TRUE(map.empty());
    EXPECT_EQ(map.find("add"), map.end());
}

} // namespace
