// SharedTextTest.cpp - Registered descriptions kept once for the process.
#include "detail/SharedText_QDX.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

using QDXCommandsNamespace::SharedText;

TEST(SharedText, EqualTextsShareOneCopyWhateverTheyWereMadeFrom)
{
    // Joined at run time, so its characters lie in a different buffer from the literal's. Equal
    // addresses from Get() below therefore show one shared copy, not a literal that was merely
    // reused.
    const std::wstring built = std::wstring(L"The first ") + L"addend.";
    const SharedText fromLiteral(L"The first addend.");
    const SharedText fromString(built);
    EXPECT_EQ(fromLiteral.Get(), L"The first addend.");
    EXPECT_EQ(&fromLiteral.Get(), &fromString.Get());
    // The temporary lives until the end of the statement, so both texts exist while their
    // addresses are compared.
    EXPECT_NE(&SharedText(L"The second addend.").Get(), &fromLiteral.Get());
    EXPECT_EQ(SharedText().Get(), L"");
    EXPECT_EQ(SharedText(L"").Get(), L"");
}

TEST(SharedText, CopiesKeepTheTextAndMovesLeaveTheSourceEmpty)
{
    SharedText original(L"Moved and copied text.");
    // Taken before the move, so it also shows that emptying the original leaves a copy untouched.
    const SharedText copy(original);
    EXPECT_EQ(copy.Get(), L"Moved and copied text.");

    SharedText moved(std::move(original));
    EXPECT_EQ(moved.Get(), L"Moved and copied text.");
    EXPECT_EQ(original.Get(), L""); // NOLINT(bugprone-use-after-move): the moved-from state is defined

    SharedText assigned;
    assigned = copy;
    EXPECT_EQ(assigned.Get(), L"Moved and copied text.");
}
