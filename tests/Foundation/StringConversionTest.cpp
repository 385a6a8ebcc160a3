// StringConversionTest.cpp - Locale-dependent conversion between 8-bit and wide text.
#include "StringConversion_QDX.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace
{

// Restores the character-type locale that a test changes.
class LocaleScope
{
public:
    // Passing nullptr only queries the locale. The name is copied into a string before the next
    // setlocale call, which may overwrite the buffer that the query returned.
    explicit LocaleScope(const char* name) : _previous(std::setlocale(LC_CTYPE, nullptr))
    {
        _active = std::setlocale(LC_CTYPE, name) != nullptr;
    }
    ~LocaleScope() { std::setlocale(LC_CTYPE, _previous.c_str()); }
    bool Active() const { return _active; }

private:
    std::string _previous;
    bool _active = false;
};

// Runs in the "C" locale a program starts with. Byte 0xE9 becomes 0xE9, without sign extension.
TEST(StringConversion, ClassicLocaleMapsEveryByteOneToOne)
{
    EXPECT_EQ(ConvertFromCharToWString(""), L"");
    EXPECT_EQ(ConvertFromCharToWString("Pointer"), L"Pointer");
    EXPECT_EQ(ConvertFromCharToWString("caf\xE9"), std::wstring(L"caf") + static_cast<wchar_t>(0xE9));
    EXPECT_EQ(ConvertFromWStringToString(std::wstring(L"caf") + static_cast<wchar_t>(0xE9)), "caf\xE9");
}

TEST(StringConversion, NarrowingStopsAtZeroAndAtUnrepresentableCharacters)
{
    EXPECT_EQ(ConvertFromWStringToString(L""), "");
    // The explicit length 5 keeps the zero and "cd" in the input, so it is the conversion that
    // stops there.
    EXPECT_EQ(ConvertFromWStringToString(std::wstring(L"ab\0cd", 5)), "ab");
    // The character 0x20AC has no single-byte form here, and the "cd" after it is lost as well.
    EXPECT_EQ(ConvertFromWStringToString(std::wstring(L"ab") + static_cast<wchar_t>(0x20AC) + L"cd"), "ab");
}

TEST(StringConversion, LongTextsConvertWhole)
{
    const std::string longText(5000, 'x');
    EXPECT_EQ(ConvertFromWStringToString(std::wstring(5000, L'x')), longText);
    EXPECT_EQ(ConvertFromCharToWString(longText.c_str()), std::wstring(5000, L'x'));
}

TEST(StringConversion, Utf8LocaleConvertsMultibyteCharacters)
{
    LocaleScope utf8("C.UTF-8");
    if (!utf8.Active())
    {
        // Skipping leaves the test at once, and the destructor of utf8 still runs.
        GTEST_SKIP() << "no UTF-8 locale on this machine";
    }
    EXPECT_EQ(ConvertFromCharToWString("caf\xC3\xA9"), L"caf\u00E9");
    // 0xC3 opens a two-byte sequence that never ends, and the valid "bad" before it is discarded
    // too.
    EXPECT_EQ(ConvertFromCharToWString("bad\xC3"), L"");
    // The byte budget is the number of wide characters, so a two-byte character at the end is dropped.
    EXPECT_EQ(ConvertFromWStringToString(L"caf\u00E9"), "caf");
    // Four wide characters allow four bytes: two for the first character, then a and b, so c is
    // dropped. The literal is split because the hex escape would otherwise take in the letters a
    // and b.
    EXPECT_EQ(ConvertFromWStringToString(L"\u00E9abc"), "\xC3\xA9"
                                                        "ab");
}

// Windows runtimes have no UTF-8 locale before the UCRT, but take their double-byte code pages; glibc
// installs Shift JIS rarely. Either machine runs this test with the first locale it accepts.
TEST(StringConversion, DoubleByteLocaleConvertsMultibyteCharacters)
{
    for (const char* name : {"Japanese_Japan.932", "ja_JP.SJIS", "ja_JP.sjis"})
    {
        LocaleScope shiftJis(name);
        if (!shiftJis.Active())
        {
            continue;
        }
        // 82 A0 is U+3042, HIRAGANA LETTER A.
        EXPECT_EQ(ConvertFromCharToWString("a\x82\xA0z"), L"a\u3042z") << name;
        EXPECT_EQ(ConvertFromCharToWString("bad\x82"), L"") << name;
        EXPECT_EQ(ConvertFromWStringToString(L"\u3042"), "") << name;
        EXPECT_EQ(ConvertFromWStringToString(L"\u3042ab"), "\x82\xA0"
                                                           "a")
            << name;
        return;
    }
    GTEST_SKIP() << "no Shift JIS locale on this machine";
}

} // namespace
