// IDocumentationFormatter_QDX.cpp - Plain-text markup of inline code and paragraph breaks.
#include "IDocumentationFormatter_QDX.h"

IDocumentationFormatter::~IDocumentationFormatter() = default;

std::wstring IDocumentationFormatter::CodeElement(const std::wstring& text) const
{
    return text;
}

std::wstring IDocumentationFormatter::ParagraphBreak() const
{
    return L"\n\n";
}
