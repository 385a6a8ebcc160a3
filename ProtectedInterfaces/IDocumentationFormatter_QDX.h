// IDocumentationFormatter_QDX.h - Markup of inline code and paragraph breaks, plain-text edition.
#pragma once

#include "QDXExport_QDX.h"

#include <string>

/// Detailed-description functions of commands ask this for their markup, so one text serves both the
/// help text and the wiki page. A plain instance formats plain text; subclasses format other markups.
class QDX_API IDocumentationFormatter
{
public:
    IDocumentationFormatter() = default;
    IDocumentationFormatter(const IDocumentationFormatter&) = default;
    IDocumentationFormatter& operator=(const IDocumentationFormatter&) = default;
    virtual ~IDocumentationFormatter();

    /// The text marked up as inline code; plain text leaves it unchanged. Nothing is escaped.
    virtual std::wstring CodeElement(const std::wstring& text) const;
    /// What separates two paragraphs; plain text uses an empty line.
    virtual std::wstring ParagraphBreak() const;
};
