// Utf8TextTest.cpp - Wide text as UTF-8: whole characters, surrogate pairs and what has no encoding.
#include "Utf8Text.h"

#include <gtest/gtest.h>

#include <cwchar>

using QDXHostKit::AppendUtf8;
using QDXHostKit::Utf8FromWide;

namespace
{

// Checks wide text written as UTF-8, by whole string and by single code point. Units builds the
// text one wchar_t per number, which lets the cases spell lone surrogates and split pairs.
// Utf8FromWide must join a pair into four bytes and write a surrogate without a partner as EF BF
// BD, while AppendUtf8 encodes the value it is given.
std::wstring Units(std::initializer_list<unsigned long> units)
{
    std::wstring text;
    for (const unsigned long unit : units)
    {
        text += static_cast<wchar_t>(unit);
    }
    return text;
}

} // namespace

TEST(Utf8Text, EncodesEveryLengthAndJoinsSurrogatePairs)
{
    const struct
    {
        const char* what;
        std::wstring wide;
        std::string utf8;
    } cases[] = {
        {"one to three bytes", Units({0x41, 0xE9, 0x20AC, 0xFFFF}), "A\xC3\xA9\xE2\x82\xAC\xEF\xBF\xBF"},
        {"a pair as a 16-bit wchar_t holds it", Units({0x61, 0xD83D, 0xDE00, 0x7A}), "a\xF0\x9F\x98\x80z"},
        {"a high surrogate at the end", Units({0x61, 0xD83D}), "a\xEF\xBF\xBD"},
        {"a high surrogate before a plain character", Units({0xD83D, 0x7A}), "\xEF\xBF\xBDz"},
        {"a low surrogate alone", Units({0xDC00, 0x7A}), "\xEF\xBF\xBDz"},
        {"two high surrogates and a low one", Units({0xD83D, 0xD83D, 0xDE00}),
         "\xEF\xBF\xBD\xF0\x9F\x98\x80"},
        {"the empty text", std::wstring(), ""},
    };
    for (const auto& item : cases)
    {
        EXPECT_EQ(Utf8FromWide(item.wide), item.utf8) << "for " << item.what;
    }
#if WCHAR_MAX > 0xFFFF
    // Only a 32-bit wchar_t holds a character beyond U+FFFF in one unit, or a unit beyond U+10FFFF.
    EXPECT_EQ(Utf8FromWide(Units({0x41, 0x1F600})), "A\xF0\x9F\x98\x80");
    EXPECT_EQ(Utf8FromWide(Units({0x110000})), "\xEF\xBF\xBD");
#endif
}

TEST(Utf8Text, AppendsASurrogateAsItIs)
{
    std::string out = "x";
    // Each call stands alone, so the two halves give six bytes and are not joined into four:
    // 0xD83D splits into the bits 1101, 100000 and 111101, which become ED A0 BD.
    AppendUtf8(out, 0xD83D);
    AppendUtf8(out, 0xDE00);
    EXPECT_EQ(out, "x\xED\xA0\xBD\xED\xB8\x80");
}
