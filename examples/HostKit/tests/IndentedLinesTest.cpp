// IndentedLinesTest.cpp - Texts of several lines written as one block.
#include "IndentedLines.h"

#include <gtest/gtest.h>

#include <sstream>

// Compares the exact output of WriteIndentedLines for a table of texts, including an empty line in
// the middle, which is still indented, and the empty text, which gives a lone line feed.
TEST(IndentedLines, LaterLinesAreIndentedAndOneLineFeedEndsTheBlock)
{
    const struct
    {
        std::string text;
        std::size_t indent;
        std::string written;
    } cases[] = {
        {"one", 2, "one\n"},
        {"one\n", 2, "one\n"},
        {"one\ntwo", 2, "one\n  two\n"},
        {"one\n\ntwo\n", 2, "one\n  \n  two\n"},
        {"one\ntwo\n", 0, "one\ntwo\n"},
        {"", 2, "\n"},
    };
    for (const auto& item : cases)
    {
        // A fresh stream for each row keeps earlier output out of the comparison.
        std::ostringstream out;
        QDXHostKit::WriteIndentedLines(out, item.text, item.indent);
        EXPECT_EQ(out.str(), item.written) << "for \"" << item.text << "\" indented by " << item.indent;
    }
}
