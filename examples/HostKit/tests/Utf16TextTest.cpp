// Utf16TextTest.cpp - Wide text to and from 16-bit code units: pairs, lone surrogates, what has no encoding.
#include "Utf16Text.h"

#include <gtest/gtest.h>

using QDXHostKit::Utf16FromWide;
using QDXHostKit::WideFromUtf16;

namespace
{

// Checks the conversion between std::wstring and 16-bit code units. Each row of the case table is
// run in both directions, so the two conversions must undo each other exactly, even for a
// surrogate without a partner. The second test covers a wide value past U+10FFFF, which can only
// be replaced.
std::wstring WideOf(const std::u16string& units)
{
    return WideFromUtf16(units.data(), units.size());
}

} // namespace

TEST(Utf16Text, RoundTripsEveryKindOfCharacter)
{
    const struct
    {
        const char* what;
        std::wstring wide;
        std::u16string units;
    } cases[] = {
        {"empty", L"", u""},
        {"ASCII and a widened byte", std::wstring(L"a") + static_cast<wchar_t>(0xFFE9), u"a\xFFE9"},
        {"a character beyond U+FFFF", L"x\U0001F600y", u"x\xD83D\xDE00y"},
        {"the last character", L"\U0010FFFF", u"\xDBFF\xDFFF"},
        {"a lone high surrogate", std::wstring(1, static_cast<wchar_t>(0xD800)) + L"z", u"\xD800z"},
        {"a lone low surrogate at the end", std::wstring(L"z") + static_cast<wchar_t>(0xDC00), u"z\xDC00"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(Utf16FromWide(c.wide), c.units) << c.what;
        EXPECT_EQ(WideOf(c.units), c.wide) << c.what;
    }
}

TEST(Utf16Text, WritesWhatHasNoEncodingAsTheReplacementCharacter)
{
    if (sizeof(wchar_t) == 2)
    {
        GTEST_SKIP() << "a 16-bit wchar_t holds no value beyond U+FFFF";
    }
    // 0x110000 is one past the last character, so U+FFFD stands in its place. The expected literal
    // is split because a hex escape takes every hex digit after it, and "b" would be read as one.
    EXPECT_EQ(Utf16FromWide(std::wstring(L"a") + static_cast<wchar_t>(0x110000) + L"b"), u"a\xFFFD"
                                                                                         u"b");
}
