// IndentedLines.cpp - A text of several lines written as one block, its later lines indented.
#include "IndentedLines.h"

void QDXHostKit::WriteIndentedLines(std::ostream& out, const std::string& text, std::size_t indent)
{
    std::size_t start = 0;
    for (;;)
    {
        const std::size_t end = text.find('\n', start);
        out << text.substr(start, end == std::string::npos ? std::string::npos : end - start) << '\n';
        if (end == std::string::npos || end + 1 == text.size())
        {
            return;
        }
        start = end + 1;
        for (std::size_t column = 0; column < indent; ++column)
        {
            out << ' ';
        }
    }
}
