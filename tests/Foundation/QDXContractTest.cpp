// QDXContractTest.cpp - The contract-check switch and assertion.
#include "QDXContract_QDX.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace
{

class QDXContract : public ::testing::Test
{
protected:
    // The switch outlives a single test, so it is turned off after each one. Otherwise the test
    // that expects checks to be off would depend on the order of the tests.
    void TearDown() override { QDXContractSetChecks(false); }
};

// Turns the outcome into a text that can be compared: the message of a std::logic_error, or a
// fixed marker when nothing was thrown.
std::string AssertionMessage(bool condition, const char* message)
{
    try
    {
        QDXContractAssertImpl(condition, message, __FILE__, __LINE__);
    }
    catch (const std::logic_error& error)
    {
        return error.what();
    }
    return "<no exception>";
}

TEST_F(QDXContract, ChecksAreOffWhenTheLibraryIsLoaded)
{
    EXPECT_FALSE(QDXContractChecksOn);
    EXPECT_EQ(AssertionMessage(false, "broken"), "<no exception>");
}

TEST_F(QDXContract, FailedConditionThrowsItsTextWhileChecksAreOn)
{
    QDXContractSetChecks(true);
    EXPECT_TRUE(QDXContractChecksOn);
    EXPECT_EQ(AssertionMessage(false, "broken"), "broken");
    // A null message is replaced by a fixed text.
    EXPECT_EQ(AssertionMessage(false, nullptr), "Unknown exception");
    EXPECT_EQ(AssertionMessage(true, "broken"), "<no exception>");
}

} // namespace
