// DumpDataTest.cpp - Lists of dump entries: adding, sharing and their text as a nested value.
#include "DumpData_QDX.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using QDXCommandsNamespace::DumpData;
using QDXCommandsNamespace::DumpResult;

namespace
{

// Builds lists of dump entries through their adding calls and compares the text they give as a
// nested value. That text begins with the newline that ends the heading line, then shows the
// entries two blanks deeper than the indent passed in. The later tests change a list or an entry
// after it was copied, nested or appended, and find the change in each place that holds it, since
// lists and entries are shared rather than duplicated.
std::wstring ValueText(const DumpData& data, const std::wstring& indent = std::wstring())
{
    std::wstring out;
    DumpData::AppendValueStringTo(data, out, indent);
    return out;
}

TEST(DumpData, EveryAddingOperationAppendsItsEntry)
{
    DumpData nested;
    nested.AddIntItem("inner", 1);
    DumpData data;
    data.AddItem(DumpResult("made", 2));
    data.AddItem("Name", "n", std::wstring(L"wide"));
    // A wide literal would also convert to const void*, so this checks that it is taken as text
    // and not printed as an address.
    data.AddItem("Name", "lit", L"literal");
    data.AddItem("Pointer", "p", static_cast<const void*>(nullptr));
    data.AddItem("Nested", "list", nested);
    data.AddBoolItem("b", false);
    data.AddIntItem("i", -5);
    data.AddDoubleItem("d", 1234567.0);
    data.AddWStringItem("w", L"text");
    // Takes a name and a value but no type, so its line has a single word before the colon.
    data.AddNameValItem("Color", L"red");

    EXPECT_EQ(ValueText(data), L"\n"
                               L"  int made: 2\n"
                               L"  Name n: wide\n"
                               L"  Name lit: literal\n"
                               L"  Pointer p: 0x0000000000000000\n"
                               L"  Nested list:\n"
                               L"    int inner: 1\n"
                               L"  bool b: false\n"
                               L"  int i: -5\n"
                               L"  double d: 1.23457e+06\n"
                               L"  WString w: text\n"
                               L"  Color: red\n");
}

TEST(DumpData, ValueTextIsIndentedBelowTheGivenIndentAndAppended)
{
    DumpData data;
    data.AddNameValItem("Color", L"red");
    std::wstring out = L"Shape:";
    DumpData::AppendValueStringTo(data, out, L"  ");

    // The entry stands at four blanks, the given two plus two for nesting, and the text already in
    // the string stays in front of it.
    EXPECT_EQ(out, L"Shape:\n    Color: red\n");
    // An empty list still gives its newline, without which the heading of the entry holding it
    // would run into the next line.
    EXPECT_EQ(ValueText(DumpData()), L"\n");
}

TEST(DumpData, IsEmptyOnlyUntilSomethingIsAdded)
{
    EXPECT_TRUE(DumpData().IsEmpty());
    DumpData empty;
    // Appending a list without entries adds nothing, so the target still counts as empty.
    empty.Append(DumpData());
    EXPECT_TRUE(empty.IsEmpty());

    DumpData filled;
    filled.AddIntItem("i", 1);
    // Each adder runs on a fresh list and carries a label for the failure message. Values that
    // look empty, such as 0, an empty text, a null address or an empty nested list, still make an
    // entry.
    const std::vector<std::pair<const char*, std::function<void(DumpData&)>>> adders = {
        {"AddItem entry", [](DumpData& d) { d.AddItem(DumpResult("i", 1)); }},
        {"AddItem text", [](DumpData& d) { d.AddItem("T", "n", std::wstring(L"v")); }},
        {"AddItem address", [](DumpData& d) { d.AddItem("T", "n", static_cast<const void*>(nullptr)); }},
        {"AddItem list", [](DumpData& d) { d.AddItem("T", "n", DumpData()); }},
        {"AddBoolItem", [](DumpData& d) { d.AddBoolItem("b", true); }},
        {"AddIntItem", [](DumpData& d) { d.AddIntItem("i", 0); }},
        {"AddDoubleItem", [](DumpData& d) { d.AddDoubleItem("d", 0.0); }},
        {"AddWStringItem", [](DumpData& d) { d.AddWStringItem("w", L""); }},
        {"AddNameValItem", [](DumpData& d) { d.AddNameValItem("n", L""); }},
        {"Append", [&filled](DumpData& d) { d.Append(filled); }},
    };
    for (const auto& adder : adders)
    {
        DumpData data;
        adder.second(data);
        EXPECT_FALSE(data.IsEmpty()) << "after " << adder.first;
    }
}

TEST(DumpData, CopiesShareOneList)
{
    DumpData original;
    DumpData copy(original);
    DumpData assigned;
    // Belongs to the list that the assignment below lets go of, so it must be missing from the
    // expected text.
    assigned.AddIntItem("dropped", 0);
    assigned = original;

    copy.AddIntItem("a", 1);
    assigned.AddIntItem("b", 2);

    const std::wstring expected = L"\n  int a: 1\n  int b: 2\n";
    EXPECT_EQ(ValueText(original), expected);
    EXPECT_EQ(ValueText(copy), expected);
    EXPECT_EQ(ValueText(assigned), expected);
}

TEST(DumpData, ListFilledAfterItWasGivenToAnEntryShowsInTheEntry)
{
    DumpData data;
    // The entry is built while the list is still empty. The later item shows because the entry
    // refers to the same list and its text is made only when asked for.
    DumpResult entry("Shape", "box", data);
    data.AddIntItem("later", 9);

    EXPECT_EQ(entry.GetDumpString(), L"Shape box:\n  int later: 9\n");
}

TEST(DumpData, EntryInTwoListsShowsItsNewLineInBoth)
{
    DumpResult shared("value", 5);
    DumpData first;
    DumpData second;
    first.AddItem(shared);
    second.AddBoolItem("other", true);
    second.AddItem(shared);

    // Goes through the test's own object and not through either list; both texts gain the line
    // because both lists hold this entry.
    shared.AddDescriptionLine(L"added afterwards");

    EXPECT_EQ(ValueText(first), L"\n  int value: 5\n    added afterwards\n");
    EXPECT_EQ(ValueText(second), L"\n  bool other: true\n  int value: 5\n    added afterwards\n");
}

TEST(DumpData, AppendAddsTheOtherEntriesInOrderSharingThem)
{
    DumpResult shared("s", 1);
    DumpData other;
    other.AddItem(shared);
    other.AddBoolItem("t", true);
    DumpData data;
    data.AddIntItem("first", 0);
    data.Append(other);
    // Added after the append, so the note can reach data only if Append took over the entry itself
    // and not a snapshot of it.
    shared.AddDescriptionLine(L"note");

    EXPECT_EQ(ValueText(data), L"\n  int first: 0\n  int s: 1\n    note\n  bool t: true\n");
}

TEST(DumpData, AppendToItselfDoublesTheEntriesSharingThem)
{
    DumpResult shared("a", 1);
    DumpData data;
    data.AddItem(shared);
    data.AddBoolItem("b", true);
    // Source and target are one list here, so Append has to stop at the entries present when it
    // began: two become four, and the list does not chase its own growing end.
    data.Append(data);
    shared.AddDescriptionLine(L"seen twice");

    EXPECT_EQ(ValueText(data), L"\n"
                               L"  int a: 1\n"
                               L"    seen twice\n"
                               L"  bool b: true\n"
                               L"  int a: 1\n"
                               L"    seen twice\n"
                               L"  bool b: true\n");
}

TEST(DumpData, NestedListsIndentTwoBlanksPerLevel)
{
    DumpData leaf;
    leaf.AddDoubleItem("x", 0.5);
    DumpResult leafEntry("Point", "p", leaf);
    leafEntry.AddDescriptionLine(L"leaf note");
    DumpData middle;
    middle.AddItem(leafEntry);
    middle.AddNameValItem("Kind", L"corner");
    DumpResult top("Shape", "s", middle);
    top.AddDescriptionLine(L"top note");

    std::wstring out;
    // Indents grow by two from the given two: Shape at 2, Point at 4, double x at 6. Description
    // lines come after the nested entries and at their level, so the leaf note stands at 6 and the
    // top note at 4.
    top.AppendDumpStringTo(out, L"  ");
    EXPECT_EQ(out, L"  Shape s:\n"
                   L"    Point p:\n"
                   L"      double x: 0.5\n"
                   L"      leaf note\n"
                   L"    Kind: corner\n"
                   L"    top note\n");
}

} // namespace
