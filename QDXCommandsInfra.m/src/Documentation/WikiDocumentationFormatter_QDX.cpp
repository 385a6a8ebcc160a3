// WikiDocumentationFormatter_QDX.cpp - Wiki markup of inline code and paragraph breaks.
#include "WikiDocumentationFormatter_QDX.h"

// Wraps inline code in tt tags and starts each new paragraph with a colon, which keeps it
// indented.
WikiDocumentationFormatter::~WikiDocumentationFormatter() = default;

std::wstring WikiDocumentationFormatter::CodeElement(const std::wstring& text) const
{
    std::wstring code;
    // The tags add 4 and 5 characters.
    code.reserve(text.size() + 9);
    code += L"<tt>";
    code += text;
    code += L"</tt>";
    return code;
}

std::wstring WikiDocumentationFormatter::ParagraphBreak() const
{
    return L"\n\n:";
}
