// SourceEncodingTest.cpp - Scripts that are not UTF-8 are named with the line of the first bad byte.
#include "SourceEncoding.h"

#include <gtest/gtest.h>

using QDXHost::SourceEncoding;

TEST(SourceEncoding, NamesTheLineAndTheFirstBadByte)
{
    const struct
    {
        std::string source;
        const char* problem;
    } cases[] = {
        {"var a = 'caf\xC3\xA9 \xF0\x9F\x98\x80';\n", ""},
        {"// surrogates as engines with 16-bit strings write them: \xED\xA0\xBD\xED\xB8\x80\n", ""},
        {"var a = 1;\n\nvar b = '\xFF';\n",
         "s.js:3: The script is not valid UTF-8: byte 0xFF cannot start a character.\n"},
        {"\xC0\xAF", "s.js:1: The script is not valid UTF-8: byte 0xC0 cannot start a character.\n"},
        {"a\n\xE2\x82",
         "s.js:2: The script is not valid UTF-8: the character that byte 0xE2 starts is cut short.\n"},
        {"\xE2x\x82\xAC",
         "s.js:1: The script is not valid UTF-8: the character that byte 0xE2 starts is cut short.\n"},
    };
    for (const auto& item : cases)
    {
        EXPECT_EQ(SourceEncoding::Problem(item.source, "s.js"), item.problem) << "for " << item.source;
    }
}
