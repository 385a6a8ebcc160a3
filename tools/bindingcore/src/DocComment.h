// DocComment.h - JSDoc comments of the declarations, built from the library's texts.
#pragma once

#include <string>
#include <vector>

namespace QDXHost
{

/// The lines of one JSDoc comment: texts are added a line at a time; a text of several lines keeps
/// its line breaks, and "*/" in it cannot end the comment.
class DocComment
{
public:
    /// Adds the text; an empty one adds nothing.
    DocComment& Text(const std::wstring& text);
    DocComment& Text(const std::string& text);
    /// Adds an empty line before the text, which starts a paragraph; nothing for an empty text.
    DocComment& Paragraph(const std::wstring& text);
    /// Adds "@tag text", the text's further lines indented under it.
    DocComment& Tag(const std::string& tag, const std::string& text);

    bool Empty() const { return _lines.empty(); }
    /// "/** text */" for one line, the block form for more, nothing for none; unindented.
    std::vector<std::string> Lines() const;

private:
    std::vector<std::string> _lines;
};

} // namespace QDXHost
