// DocumentationFormatterTest.cpp - Plain and wiki markup of inline code and paragraph breaks.
#include "IDocumentationFormatter_QDX.h"
#include "WikiDocumentationFormatter_QDX.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

namespace
{

// Written the way a feature library writes a detailed description.
std::wstring DetailedDescription(const IDocumentationFormatter& formatter)
{
    // Goes through a base reference, so the virtual functions of the actual formatter decide the
    // markup: the same text comes out plain or tagged.
    return L"Call " + formatter.CodeElement(L"run(1)") + L" once." + formatter.ParagraphBreak() +
           L"Then stop.";
}

// Includes an empty text, wiki markup with a closing tag inside, a line break and a non-ASCII
// character; both formatters must pass all of them through unchanged.
const wchar_t* const Texts[] = {L"", L"x", L"a<b|c</tt>d", L"two\nlines", L"\xFFE9 wide"};

TEST(IDocumentationFormatter, PlainTextIsLeftAsItIs)
{
    const IDocumentationFormatter plain;
    const IDocumentationFormatter& formatter = plain;
    for (const wchar_t* text : Texts)
    {
        EXPECT_EQ(formatter.CodeElement(text), text);
    }
    EXPECT_EQ(formatter.ParagraphBreak(), L"\n\n");
    EXPECT_EQ(DetailedDescription(plain), L"Call run(1) once.\n\nThen stop.");
}

TEST(WikiDocumentationFormatter, CodeIsTaggedAndParagraphsIndented)
{
    const WikiDocumentationFormatter wiki;
    const IDocumentationFormatter& formatter = wiki;
    for (const wchar_t* text : Texts)
    {
        // The tags are added even around an empty text, which gives <tt></tt>.
        EXPECT_EQ(formatter.CodeElement(text), std::wstring(L"<tt>") + text + L"</tt>");
    }
    // The trailing colon is wiki indentation, so the next paragraph lines up with the first.
    EXPECT_EQ(formatter.ParagraphBreak(), L"\n\n:");
    EXPECT_EQ(DetailedDescription(wiki), L"Call <tt>run(1)</tt> once.\n\n:Then stop.");
}

TEST(WikiDocumentationFormatter, CopiesAndMovesStayWikiFormatters)
{
    const WikiDocumentationFormatter original;
    WikiDocumentationFormatter copy(original);
    WikiDocumentationFormatter moved(std::move(copy));
    WikiDocumentationFormatter assigned;
    assigned = moved;
    // Held and destroyed through the base class, which requires a virtual destructor there.
    const std::unique_ptr<IDocumentationFormatter> owned =
        std::make_unique<WikiDocumentationFormatter>(assigned);

    // The moved-from copy is not read again; only its successors are checked.
    EXPECT_EQ(DetailedDescription(moved), L"Call <tt>run(1)</tt> once.\n\n:Then stop.");
    EXPECT_EQ(DetailedDescription(assigned), L"Call <tt>run(1)</tt> once.\n\n:Then stop.");
    EXPECT_EQ(DetailedDescription(*owned), L"Call <tt>run(1)</tt> once.\n\n:Then stop.");
}

} // namespace
