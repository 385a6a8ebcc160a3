// EnumInfoTest.cpp - Named sets of named integer values.
#include "EnumInfo_QDX.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace
{

// Checks a named set of name and integer pairs: adding, lookup by name, listing and copying. Names
// and values must both be unique, and entries keep the order in which they were added. Pairs
// copies the range from Begin to End into a vector, so one comparison covers contents, order and
// size.
std::vector<EnumInfo::Value> Pairs(const EnumInfo& info)
{
    return std::vector<EnumInfo::Value>(info.Begin(), info.End());
}

TEST(EnumInfo, DuplicateNamesAndValuesAreRejectedAndLeaveTheSetUnchanged)
{
    EnumInfo info("mode", L"Modes");
    EXPECT_EQ(info.AddValue("A", 1), 0);
    // The first pair repeats only the value 1, the second only the name "A"; either is enough for
    // rejection.
    for (const EnumInfo::Value& duplicate : {EnumInfo::Value{"B", 1}, EnumInfo::Value{"A", 2}})
    {
        try
        {
            info.AddValue(duplicate.first, duplicate.second);
            ADD_FAILURE() << "no exception for " << duplicate.first << "=" << duplicate.second;
        }
        catch (const std::logic_error& error)
        {
            EXPECT_STREQ(error.what(), "Duplicate input value. THe input value must be unique");
        }
    }
    EXPECT_EQ(Pairs(info), (std::vector<EnumInfo::Value>{{"A", 1}}));
    // AddValue returns the zero-based position. Getting 1 here shows that the two rejected calls
    // used up no position.
    EXPECT_EQ(info.AddValue("B", 2), 1);
    EXPECT_EQ(Pairs(info), (std::vector<EnumInfo::Value>{{"A", 1}, {"B", 2}}));
}

TEST(EnumInfo, ValuesAreFoundByExactName)
{
    EnumInfo info;
    info.AddValue("Low", -3);
    info.AddValue("High", 7);
    EXPECT_EQ(info.GetValue("High"), 7);
    EXPECT_EQ(info.GetValue("Low"), -3);
    // Near misses of "High": other case, a prefix, a trailing space, and the empty name.
    for (const char* missing : {"high", "Hig", "High ", ""})
    {
        try
        {
            info.GetValue(missing);
            ADD_FAILURE() << "no exception for \"" << missing << "\"";
        }
        catch (const std::invalid_argument& error)
        {
            EXPECT_STREQ(error.what(), "Requested value by unregistered name.")
                << "for \"" << missing << "\"";
        }
    }
}

TEST(EnumInfo, ValueNamesReplaceTheVectorsContentsInInsertionOrder)
{
    EnumInfo info;
    info.AddValue("Z", 0);
    info.AddValue("A", 1);
    std::vector<std::string> names{"stale", "entries", "here"};
    info.GetValueNames(names);
    EXPECT_EQ(names, (std::vector<std::string>{"Z", "A"}));
    // An empty set must clear the vector too, not leave it untouched.
    EnumInfo().GetValueNames(names);
    EXPECT_TRUE(names.empty());
}

TEST(EnumInfo, CopiesAreEqualToTheSource)
{
    EnumInfo source("source", L"The source");
    source.AddValue("X", 1);
    EnumInfo target("target", L"The target");
    target.AddValue("Y", 2);
    target = source;
    EXPECT_EQ(target.GetName(), "source");
    EXPECT_EQ(target.GetDescription(), L"The source");
    // Assignment replaces the entries and does not merge them: "Y" is gone.
    EXPECT_EQ(Pairs(target), (std::vector<EnumInfo::Value>{{"X", 1}}));

    const EnumInfo copy(source);
    EXPECT_EQ(copy.GetName(), "source");
    EXPECT_EQ(Pairs(copy), (std::vector<EnumInfo::Value>{{"X", 1}}));

    target.SetName("renamed", L"Other");
    EXPECT_EQ(target.GetName(), "renamed");
    EXPECT_EQ(target.GetDescription(), L"Other");
    // The copy is independent, so renaming it leaves the source alone.
    EXPECT_EQ(source.GetName(), "source");
}

} // namespace
