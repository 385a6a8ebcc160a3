// DocComment.cpp - JSDoc comments of the declarations, built from the library's texts.
#include "DocComment.h"

#include "Utf8Text.h"

namespace QDXHost
{
namespace
{

// Gathers the lines of one comment and frames them when asked. Text and Tag pass their input
// through SplitLines and append to the shared _lines, Paragraph goes through Text, and Lines reads
// that list without changing it. Calls therefore appear in the order they were made, and each
// returns the object for chaining.
std::vector<std::string> SplitLines(std::string text)
{
    for (std::size_t at = text.find("*/"); at != std::string::npos; at = text.find("*/", at))
    {
        text.replace(at, 2, "* /");
    }
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start))
    {
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    lines.push_back(text.substr(start));
    // Trailing empty lines go, so "a\n\n" yields just "a" and an empty text yields no lines; empty
    // lines in between stay.
    while (!lines.empty() && lines.back().empty())
    {
        lines.pop_back();
    }
    return lines;
}

} // namespace

DocComment& DocComment::Text(const std::wstring& text)
{
    return Text(QDXHostKit::Utf8FromWide(text));
}

DocComment& DocComment::Text(const std::string& text)
{
    for (std::string& line : SplitLines(text))
    {
        _lines.push_back(std::move(line));
    }
    return *this;
}

DocComment& DocComment::Paragraph(const std::wstring& text)
{
    if (!text.empty())
    {
        _lines.emplace_back();
        Text(text);
    }
    return *this;
}

DocComment& DocComment::Tag(const std::string& tag, const std::string& text)
{
    std::vector<std::string> lines = SplitLines(text);
    _lines.push_back("@" + tag + (lines.empty() ? "" : " " + lines.front()));
    for (std::size_t i = 1; i < lines.size(); ++i)
    {
        // An empty line gets no indent, so Lines writes it as a bare " *" without trailing blanks.
        _lines.push_back(lines[i].empty() ? "" : "  " + lines[i]);
    }
    return *this;
}

std::vector<std::string> DocComment::Lines() const
{
    if (_lines.size() == 1)
    {
        return {"/** " + _lines.front() + " */"};
    }
    std::vector<std::string> block;
    if (!_lines.empty())
    {
        block.emplace_back("/**");
        for (const std::string& line : _lines)
        {
            block.push_back(line.empty() ? " *" : " * " + line);
        }
        block.emplace_back(" */");
    }
    return block;
}

} // namespace QDXHost
