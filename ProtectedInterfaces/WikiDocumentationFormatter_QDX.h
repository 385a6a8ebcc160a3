// WikiDocumentationFormatter_QDX.h - Markup of inline code and paragraph breaks for wiki pages.
#pragma once

#include "IDocumentationFormatter_QDX.h"
#include "QDXExport_QDX.h"

#include <string>

/// Inline code in "<tt>" tags; a paragraph break that opens the next paragraph indented with ":", as every
/// prose line of a wiki page is.
class QDX_API WikiDocumentationFormatter : public IDocumentationFormatter
{
public:
    WikiDocumentationFormatter() = default;
    WikiDocumentationFormatter(const WikiDocumentationFormatter&) = default;
    WikiDocumentationFormatter(WikiDocumentationFormatter&&) = default;
    WikiDocumentationFormatter& operator=(const WikiDocumentationFormatter&) = default;
    WikiDocumentationFormatter& operator=(WikiDocumentationFormatter&&) = default;
    ~WikiDocumentationFormatter() override;

    std::wstring CodeElement(const std::wstring& text) const override;
    std::wstring ParagraphBreak() const override;
};
