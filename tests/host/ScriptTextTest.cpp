// ScriptTextTest.cpp - Wide text to and from the engine's strings and UTF-8.
#include "ScriptText.h"

#include <gtest/gtest.h>

#include <cwchar>

using namespace QDXHost;

TEST(ScriptText, ScriptStringsJoinAndSplitSurrogatePairs)
{
    // U+1F600 is kept by the engine as the pair D83D DE00, each as a 3-byte sequence.
    const std::string script = "a\xC3\xA9\xED\xA0\xBD\xED\xB8\x80z";
    const std::wstring wide = L"a\u00E9\U0001F600z";
    EXPECT_EQ(WideFromScript(script.data(), script.size()), wide);
    EXPECT_EQ(ScriptFromWide(wide), script);
    EXPECT_EQ(Utf8FromWide(wide), "a\xC3\xA9\xF0\x9F\x98\x80z");
    EXPECT_EQ(WideFromUtf8("a\xC3\xA9\xF0\x9F\x98\x80z"), wide);
}

TEST(ScriptText, MalformedInputBecomesReplacementCharacters)
{
    const struct
    {
        std::string input;
        std::wstring expected;
    } cases[] = {
        {"\xC3", L"\uFFFD"},           // sequence cut at the end
        {"\xE2\x82", L"\uFFFD\uFFFD"}, // cut lead and a stray continuation byte
        {"\x80x", L"\uFFFDx"},         // continuation byte without lead
        {"\xC3(", L"\uFFFD("},         // lead followed by a plain character
        {"\xED\xA0\xBD!", L"\xD83D!"}, // lone high surrogate is kept as it is
    };
    for (const auto& item : cases)
    {
        EXPECT_EQ(WideFromScript(item.input.data(), item.input.size()), item.expected)
            << "for input of " << item.input.size() << " bytes";
    }
}

TEST(ScriptText, CharactersWithoutEncodingBecomeReplacementCharacters)
{
    const std::wstring wide{L'a', static_cast<wchar_t>(0xDC00), static_cast<wchar_t>(0xDC00)};
    EXPECT_EQ(Utf8FromWide(wide), "a\xEF\xBF\xBD\xEF\xBF\xBD");
#if WCHAR_MAX > 0xFFFF
    // Only a 32-bit wchar_t holds a unit beyond U+10FFFF.
    const std::wstring beyond{L'a', static_cast<wchar_t>(0x110000), static_cast<wchar_t>(0xDC00)};
    EXPECT_EQ(Utf8FromWide(beyond), "a\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(ScriptFromWide(std::wstring(1, static_cast<wchar_t>(0x110000))), "\xEF\xBF\xBD");
#endif
}
