// DumpDataItemTest.cpp - Value holders of dumps and the text of floating-point values.
#include "DumpDataItem_QDX.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <limits>
#include <locale>
#include <string>

using QDXCommandsNamespace::DumpData;
using QDXCommandsNamespace::DumpDataItemPrimitive;
using QDXCommandsNamespace::DumpResult;

namespace
{

// Checks how a double becomes text in a dump line and how value holders append to text already
// begun. One helper runs the same table of values and texts twice, once with the locale left alone
// and once under a locale with a decimal comma, which shows that the output does not depend on the
// global locale. The last test calls the holders directly with an indent of its own.
struct DoubleCase
{
    double value;
    const wchar_t* text;
};

// The texts follow the rules of printf's %g: six significant digits, no trailing zeros, and an
// exponent once it is below -4 or reaches 6. So 123456.0 stays plain while 999999.5 rounds up to
// 1e+06, and 0.0001 stays plain while 0.00001234 becomes 1.234e-05.
const DoubleCase DoubleCases[] = {
    {2.5, L"2.5"},
    {3.0, L"3"},
    {1234567.0, L"1.23457e+06"},
    {0.0000001, L"1e-07"},
    {0.0, L"0"},
    {-0.0, L"-0"},
    {-2.5, L"-2.5"},
    {0.1 + 0.2, L"0.3"},
    {0.0001, L"0.0001"},
    {0.00001234, L"1.234e-05"},
    {123456.0, L"123456"},
    {999999.5, L"1e+06"},
    {100000.0, L"100000"},
    {1000000.0, L"1e+06"},
    {3.14159265358979, L"3.14159"},
    {-1e100, L"-1e+100"},
    {DBL_MAX, L"1.79769e+308"},
    {DBL_MIN, L"2.22507e-308"},
    {std::numeric_limits<double>::denorm_min(), L"4.94066e-324"},
    {std::numeric_limits<double>::infinity(), L"inf"},
    {-std::numeric_limits<double>::infinity(), L"-inf"},
    {std::numeric_limits<double>::quiet_NaN(), L"nan"},
    {-std::numeric_limits<double>::quiet_NaN(), L"nan"},
};

void ExpectDoubleTexts(const char* context)
{
    for (const DoubleCase& c : DoubleCases)
    {
        EXPECT_EQ(DumpResult("", c.value).GetDumpString(), std::wstring(L"double: ") + c.text + L"\n")
            << "for " << c.text << " " << context;
    }
}

TEST(DumpDataItemPrimitive, DoublesReadInGeneralNotationWithSixDigits)
{
    ExpectDoubleTexts("in the classic locale");
}

// Sets the process locale, C and C++ alike, for one test and puts the previous one back.
class GlobalLocaleScope
{
public:
    explicit GlobalLocaleScope(const std::locale& locale)
        : _previousC(std::setlocale(LC_ALL, nullptr)), _previous(std::locale::global(locale))
    {
    }
    ~GlobalLocaleScope()
    {
        // The order matters: installing a named C++ locale also sets the C locale, so the saved C
        // locale has to be restored last.
        std::locale::global(_previous);
        std::setlocale(LC_ALL, _previousC.c_str());
    }

private:
    // Read before the C++ global locale is replaced, which also replaces the C locale.
    std::string _previousC;
    // Must stay declared after _previousC. Members are initialised in declaration order, and this
    // one's initialiser installs the new locale.
    std::locale _previous;
};

TEST(DumpDataItemPrimitive, DoublesIgnoreACommaDecimalLocale)
{
    // Locale names vary between systems. A name that is not installed makes std::locale throw and
    // the loop tries the next; the first that works is tested and ends the test.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "German_Germany.1252"})
    {
        std::locale locale;
        try
        {
            locale = std::locale(name);
        }
        catch (const std::runtime_error&)
        {
            continue;
        }
        GlobalLocaleScope scope(locale);
        ExpectDoubleTexts(name);
        return;
    }
    GTEST_SKIP() << "no locale with a comma decimal separator is installed";
}

TEST(DumpDataItemPrimitive, HoldersAppendTheirValueText)
{
    std::wstring out = L"int n:";
    DumpDataItemPrimitive<int>(5).AppendValueStringTo(out, L"  ");
    EXPECT_EQ(out, L"int n: 5\n");

    DumpData data;
    data.AddIntItem("x", 1);
    // Made before y is added, yet y appears in its text, because the holder shares the list with
    // data.
    const DumpDataItemPrimitive<DumpData> list(data);
    data.AddIntItem("y", 2);
    out = L"List l:";
    list.AppendValueStringTo(out, L"  ");
    EXPECT_EQ(out, L"List l:\n    int x: 1\n    int y: 2\n");
}

} // namespace
