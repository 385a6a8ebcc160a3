// TwoLibrariesTest.cpp - Two shared libraries that define a command of one struct each keep their own.
#include "Hedge.h"

#include <gtest/gtest.h>

TEST(CommandDefinition, TwoSharedLibrariesKeepTheirOwnDefinitionOfOneStruct)
{
    EXPECT_EQ(FirstLibraryCommandName(), "trim");
    EXPECT_EQ(SecondLibraryCommandName(), "prune");
}
