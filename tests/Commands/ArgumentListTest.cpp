// ArgumentListTest.cpp - The names of one signature, however they were added and read.
#include "ReflectionInfo_QDX.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// Copies the names between Begin() and End() into strings, so that one EXPECT_EQ compares number,
// order and repeats together.
std::vector<std::string> NamesOf(const ArgumentList& list)
{
    return std::vector<std::string>(list.Begin(), list.End());
}

// A list of the names, added one by one and read after every name, so that reading and adding take turns.
ArgumentList ReadWhileAdding(const std::vector<std::string>& names)
{
    ArgumentList list;
    for (const std::string& name : names)
    {
        list.AddArgument(name);
        // The result is dropped on purpose. The call counts as a read between two additions, so
        // whatever reading does to the list has to leave the next AddArgument working.
        NamesOf(list);
    }
    return list;
}

TEST(ArgumentList, KeepsEveryNameInOrderHoweverManyAndHoweverLong)
{
    const std::string longName(30, 'x');
    // Empty and repeated names count like others: {"", "a", ""} has size 3 and {"a", "a"} size 2.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"a", "b"},
        {"", "a", ""},
        {"one", "two", "three", "four", "five", "six", "seven", "eight"},
        {"one", "two", "three", "four", "five", "six", "seven", "eight", "nine"},
        {longName, "b", longName},
        {std::string(41, 'y')},
        {"a", "a"}};
    for (const std::vector<std::string>& names : cases)
    {
        const std::string context = std::to_string(names.size()) + " names";
        ArgumentList added;
        for (const std::string& name : names)
        {
            added.AddArgument(name);
        }
        const ArgumentList readWhileAdding = ReadWhileAdding(names);
        // The copy is made before added has been read. The const reference below gives the three
        // pointers one type, const ArgumentList*, without which the braced list in the loop would
        // not compile.
        const ArgumentList copy = added;
        const ArgumentList& addedOnly = added;
        for (const ArgumentList* list : {&addedOnly, &readWhileAdding, &copy})
        {
            EXPECT_EQ(list->GetSize(), static_cast<int>(names.size())) << context;
            EXPECT_EQ(NamesOf(*list), names) << context;
            EXPECT_TRUE(list->HasSameNames(added)) << context;
            EXPECT_TRUE(added.HasSameNames(*list)) << context;
        }
    }
}

TEST(ArgumentList, ListsWithOtherNamesOrInAnotherOrderDiffer)
{
    const std::string longName(41, 'z');
    const std::vector<std::vector<std::string>> lists = {
        {}, {"a"}, {"b"}, {"a", "b"}, {"b", "a"}, {"ab"}, {"a", "b", "c"}, {longName}, {longName, "a"}};
    // The nine lists make 81 ordered pairs, and equality is expected where i == j alone. {"a",
    // "b"} against {"ab"} shows that the boundary between names matters and not just the joined
    // characters.
    for (std::size_t i = 0; i < lists.size(); ++i)
    {
        for (std::size_t j = 0; j < lists.size(); ++j)
        {
            EXPECT_EQ(ReadWhileAdding(lists[i]).HasSameNames(ReadWhileAdding(lists[j])), i == j)
                << "lists " << i << " and " << j;
        }
    }
}

TEST(ArgumentList, ListsOfLiteralsStringsAndViewsHoldTheSameNames)
{
    const std::string b("b");
    ArgumentList fromLiterals{"a", "b"};
    ArgumentList fromMixed{std::string("a"), b};
    ArgumentList added;
    added.AddArgument("a");
    added.AddArgument(std::string("b"));
    EXPECT_EQ(NamesOf(fromLiterals), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(fromLiterals.HasSameNames(fromMixed));
    EXPECT_TRUE(fromLiterals.HasSameNames(added));
}

TEST(ArgumentList, AMovedFromListIsEmptyAndTakesNewNames)
{
    // The list is moved from once before it was read and once after, because a read may change
    // what the list holds inside. Both ways must leave the source with size 0 and ready for "c".
    for (const bool read : {false, true})
    {
        ArgumentList source{"a", "b"};
        if (read)
        {
            NamesOf(source);
        }
        const ArgumentList moved = std::move(source);
        EXPECT_EQ(NamesOf(moved), (std::vector<std::string>{"a", "b"})) << (read ? "read" : "unread");
        // NOLINTNEXTLINE(bugprone-use-after-move): the moved-from state is what is tested.
        EXPECT_EQ(source.GetSize(), 0) << (read ? "read" : "unread");
        EXPECT_EQ(NamesOf(source), std::vector<std::string>{}) << (read ? "read" : "unread");
        source.AddArgument("c");
        EXPECT_EQ(NamesOf(source), std::vector<std::string>{"c"}) << (read ? "read" : "unread");
    }
}

} // namespace
