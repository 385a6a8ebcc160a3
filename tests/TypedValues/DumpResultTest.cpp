// DumpResultTest.cpp - Dump entries: their text, their shared state and their failures.
#include "DumpData_QDX.h"
#include "DumpResult_QDX.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <stdexcept>
#include <string>

using QDXCommandsNamespace::DumpData;
using QDXCommandsNamespace::DumpResult;

namespace
{

// Checks single dump entries: the line for each kind of value, the description lines below it, the
// state that copies share, and the failure of an entry that has no state. A line consists of the
// type, the name if there is one, a colon and the value. Failures are read through this helper,
// which turns the logic_error of a call into its message. A call that returns normally gives a
// text that matches no expected message, and an exception of another type passes through to the
// test.
template <class Operation> std::string LogicErrorOf(Operation operation)
{
    try
    {
        operation();
    }
    catch (const std::logic_error& error)
    {
        return error.what();
    }
    return "<no exception>";
}

// Makes a pointer from a plain number. It is only printed and must not be dereferenced, as nothing
// lives at these addresses.
const void* Address(std::uintptr_t value)
{
    return reinterpret_cast<const void*>(value);
}

TEST(DumpResult, WorkedExampleReadsLineByLine)
{
    DumpData data;
    data.AddIntItem("count", 3);
    data.AddBoolItem("visible", true);
    // Passes the address as text, so it appears exactly as written, without the padding that a
    // real pointer gets.
    data.AddItem("Pointer", "Address", L"0x1F");
    DumpResult shape("Shape", "box", data);
    shape.AddDescriptionLine(L"first line");

    EXPECT_EQ(shape.GetDumpString(), L"Shape box:\n"
                                     L"  int count: 3\n"
                                     L"  bool visible: true\n"
                                     L"  Pointer Address: 0x1F\n"
                                     L"  first line\n");
    // With an empty name the type stands alone before the colon; int comes from the type of the
    // argument.
    EXPECT_EQ(DumpResult("", 7).GetDumpString(), L"int: 7\n");
}

TEST(DumpResult, EachKindOfValueHasItsLine)
{
    struct Case
    {
        const char* label;
        DumpResult entry;
        std::wstring expected;
    };
    // An empty name also drops the blank before the colon, as in "Color: red", while an empty
    // value keeps the blank after it. INT_MIN is included because its magnitude does not fit in an
    // int, so code that negates first would fail. Pointers are padded to sixteen upper-case
    // digits: 0x1F becomes 0x000000000000001F.
    const Case cases[] = {
        {"true", DumpResult("visible", true), L"bool visible: true\n"},
        {"false", DumpResult("visible", false), L"bool visible: false\n"},
        {"negative int", DumpResult("n", -42), L"int n: -42\n"},
        {"smallest int", DumpResult("n", INT_MIN), L"int n: -2147483648\n"},
        {"largest int", DumpResult("n", INT_MAX), L"int n: 2147483647\n"},
        {"double", DumpResult("x", 2.5), L"double x: 2.5\n"},
        {"wide string", DumpResult("s", std::wstring(L"a b")), L"WString s: a b\n"},
        {"wide literal", DumpResult("s", L"text"), L"WString s: text\n"},
        {"empty wide string", DumpResult("s", std::wstring()), L"WString s: \n"},
        {"typed wide string", DumpResult("Color", "c", std::wstring(L"red")), L"Color c: red\n"},
        {"typed wide literal", DumpResult("Color", "", L"red"), L"Color: red\n"},
        {"null address", DumpResult("Pointer", "p", Address(0)), L"Pointer p: 0x0000000000000000\n"},
        {"small address", DumpResult("Pointer", "p", Address(0x1F)), L"Pointer p: 0x000000000000001F\n"},
        {"wide address",
         DumpResult("Pointer", "p", Address(static_cast<std::uintptr_t>(0xDEADBEEFCAFEF00Dull))),
         L"Pointer p: 0xDEADBEEFCAFEF00D\n"},
        {"empty list", DumpResult("Shape", "box", DumpData()), L"Shape box:\n"},
        {"empty list without name", DumpResult("Shape", "", DumpData()), L"Shape:\n"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.entry.GetDumpString(), c.expected) << "for " << c.label;
    }
}

TEST(DumpResult, NamesAndEightBitLinesWidenByteByByte)
{
    DumpResult entry("caf\xE9", "n\xE9", std::wstring(L"v"));
    entry.AddDescriptionLine(std::string("r\xE9sum\xE9"));
    // The byte 0xE9 read as a signed 8-bit number is -23, whose 16-bit pattern is 0xFFE9. The sign
    // is carried into the wide character, and no code page or UTF-8 decoding takes part.
    const std::wstring e(1, static_cast<wchar_t>(0xFFE9));

    EXPECT_EQ(entry.GetDumpString(), L"caf" + e + L" n" + e + L": v\n  r" + e + L"sum" + e + L"\n");
}

TEST(DumpResult, DescriptionLinesFollowInOrderAtTheNestedIndent)
{
    DumpResult entry("width", 4);
    entry.AddDescriptionLine(L"wide line");
    entry.AddDescriptionLine(std::string("narrow line"));

    std::wstring out = L"before\n";
    // The given four blanks go before the entry's own line, and the description lines get two
    // more.
    entry.AppendDumpStringTo(out, L"    ");
    EXPECT_EQ(out, L"before\n"
                   L"    int width: 4\n"
                   L"      wide line\n"
                   L"      narrow line\n");
}

TEST(DumpResult, CopiesShareOneEntry)
{
    DumpResult original("flag", true);
    DumpResult copy(original);
    DumpResult assigned("other", 1);
    // Drops the state made for "other" and joins that of original, so neither that name nor its
    // value shows below.
    assigned = original;

    copy.AddDescriptionLine(L"through the copy");
    assigned.AddDescriptionLine(L"through the assigned one");

    const std::wstring expected = L"bool flag: true\n  through the copy\n  through the assigned one\n";
    EXPECT_EQ(original.GetDumpString(), expected);
    EXPECT_EQ(copy.GetDumpString(), expected);
    EXPECT_EQ(assigned.GetDumpString(), expected);
}

TEST(DumpResult, EntryWithoutStateFailsAndAppendsNothing)
{
    DumpResult empty;
    // Filled beforehand, so that the final check also notices text written before the exception
    // was thrown.
    std::wstring out = L"kept";

    EXPECT_EQ(LogicErrorOf([&] { empty.GetDumpString(); }), "Null pointer dereference.");
    EXPECT_EQ(LogicErrorOf([&] { empty.AppendDumpStringTo(out, L"  "); }), "Null pointer dereference.");
    EXPECT_EQ(LogicErrorOf([&] { empty.AddDescriptionLine(L"line"); }), "Null pointer dereference.");
    EXPECT_EQ(LogicErrorOf([&] { empty.AddDescriptionLine(std::string("line")); }),
              "Null pointer dereference.");
    EXPECT_EQ(out, L"kept");
}

TEST(DumpResult, EntryWithoutStateInsideAListFailsTheWholeText)
{
    DumpData inner;
    inner.AddIntItem("written", 1);
    // Placed after a valid entry, so the text of "written" may already exist when the failure is
    // met.
    inner.AddItem(DumpResult());
    DumpData outer;
    outer.AddBoolItem("before", true);
    outer.AddItem("Inner", "i", inner);
    DumpResult top("Top", "t", outer);

    std::wstring out = L"kept";
    EXPECT_EQ(LogicErrorOf([&] { DumpData::AppendValueStringTo(inner, out, L""); }),
              "Null pointer dereference.");
    // The entry without state is now nested inside the list of another entry. The exception must
    // still come through and leave out unchanged, without a Top line or part of a list.
    EXPECT_EQ(LogicErrorOf([&] { top.AppendDumpStringTo(out, L"  "); }), "Null pointer dereference.");
    EXPECT_EQ(out, L"kept");
}

} // namespace
