// QDXErrorManagerTest.cpp - Judging command runs against announced expected failures.
#include "QDXErrorManager_QDX.h"

#include "RecordingApplicationServices.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using QDXTesting::PrintedMessage;
using QDXTesting::RecordingApplicationServices;
using ::testing::StrEq;
using ::testing::ThrowsMessage;

namespace
{

// Checks how QDXErrorManager decides whether a command's failure passes on. RegisterMessages
// stores expected failure texts with a trap type and sets IsExpectFailureCommand; the next
// HandleEfailEtrap call counts as the announcer's own report and clears that flag, and the call
// after it is judged and leaves the manager idle. A result of true means the failure passes on,
// false that there is nothing to pass on, and a success under EFAIL throws. This state is static,
// so the fixture resets it around each test.
const IQDXApplicationCoreServices::MessageType kMessage = IQDXApplicationCoreServices::Message;
const IQDXApplicationCoreServices::MessageType kError = IQDXApplicationCoreServices::Error;

// Takes the command name because the message quotes it, which lets tests see which of several
// commands was suppressed.
std::wstring Suppressed(const std::wstring& command)
{
    return L"EXPECTED FAILURE - A throw from \"" + command +
           L"\" command has been suppressed by a preceding App.expectFailure command";
}

// Narrow because it is compared with the exception's message; the table widens it for the printed
// form. MakeBox is fixed in the text, so it fits only a judged command of that name.
const char* const kImprovement =
    "CHANGE IN BEHAVIOR - POSSIBLE IMPROVEMENT. This command (MakeBox), that used to fail, is now "
    "successful. "
    "If this is confirmed to be an improvement, please update the FunctionTests\\InputData\\...\\*.js file.";

class QDXErrorManagerTest : public ::testing::Test
{
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }

    static void Reset()
    {
        // Initializing drops the announcement but leaves the announcer flag as it is, so the flag
        // is cleared separately. Left set, it would swallow the first report of the next test.
        QDXErrorManager::InitializeQDXErrorManager();
        QDXErrorManager::IsExpectFailureCommand = false;
    }

    // Announces as the host's expect-failure command does, including that command's own report.
    static void Announce(const std::vector<std::wstring>& messages, QDXErrorManager::TrapType trapType)
    {
        QDXErrorManager::RegisterMessages(messages, trapType);
        // Without this report the command under test would be taken for the announcer. A failed
        // ASSERT returns from this helper only; the calling test goes on.
        ASSERT_FALSE(QDXErrorManager::HandleEfailEtrap(L"", "expectFailure", false, nullptr));
    }

    // An idle manager lets a failure pass on and prints nothing.
    static void ExpectIdle(const std::string& context)
    {
        RecordingApplicationServices application;
        // The text is one that most announcing rows expect, so a leftover announcement would
        // suppress it and return false.
        EXPECT_TRUE(QDXErrorManager::HandleEfailEtrap(L"Bad input", "Next", true, &application)) << context;
        EXPECT_FALSE(QDXErrorManager::HandleEfailEtrap(L"", "Next", false, &application)) << context;
        EXPECT_EQ(application.printed, std::vector<PrintedMessage>{}) << context;
    }
};

// One row of the table: what is announced, how the command then ends, and what the manager must
// return or throw and print.
struct Judgement
{
    const char* name;
    bool announce;
    std::vector<std::wstring> messages;
    QDXErrorManager::TrapType trapType;
    bool failed;
    std::wstring failureText;
    // PassesOn stands for a result of true, NothingToPassOn for false, and Throws for a
    // std::runtime_error in place of a result.
    enum
    {
        PassesOn,
        NothingToPassOn,
        Throws
    } outcome;
    // Applies when an application is passed; without one nothing can be printed, and the test
    // expects an empty list.
    std::vector<PrintedMessage> printed;
};

TEST_F(QDXErrorManagerTest, JudgesEachOutcomeAndIsIdleAfterwards)
{
    // Used to show that a success is tolerated under this value as under ETRAP; among these rows
    // only EFAIL turns a success into an error.
    const auto trap7 = static_cast<QDXErrorManager::TrapType>(7);
    // An expected failure gives the same result under EFAIL and ETRAP; the two part on success.
    // "bad input" against "Bad input" shows that matching heeds case. The iterator-pair
    // constructor widens the improvement text character by character, which suffices for its ASCII
    // content.
    const std::vector<Judgement> table = {
        {"idle, failure", false, {}, QDXErrorManager::EFAIL, true, L"Bad input", Judgement::PassesOn, {}},
        {"idle, success", false, {}, QDXErrorManager::EFAIL, false, L"", Judgement::NothingToPassOn, {}},
        {"empty announcement, failure",
         true,
         {},
         QDXErrorManager::EFAIL,
         true,
         L"x",
         Judgement::PassesOn,
         {}},
        {"empty announcement, success",
         true,
         {},
         QDXErrorManager::EFAIL,
         false,
         L"",
         Judgement::NothingToPassOn,
         {}},
        {"EFAIL, expected failure",
         true,
         {L"Bad input"},
         QDXErrorManager::EFAIL,
         true,
         L"Bad input",
         Judgement::NothingToPassOn,
         {{kMessage, Suppressed(L"MakeBox")}}},
        {"EFAIL, other failure",
         true,
         {L"Bad input"},
         QDXErrorManager::EFAIL,
         true,
         L"Bad output",
         Judgement::PassesOn,
         {}},
        {"EFAIL, success",
         true,
         {L"Bad input"},
         QDXErrorManager::EFAIL,
         false,
         L"",
         Judgement::Throws,
         {{kError, std::wstring(kImprovement, kImprovement + std::char_traits<char>::length(kImprovement))}}},
        {"ETRAP, expected failure",
         true,
         {L"Bad input"},
         QDXErrorManager::ETRAP,
         true,
         L"Bad input",
         Judgement::NothingToPassOn,
         {{kMessage, Suppressed(L"MakeBox")}}},
        {"ETRAP, other failure",
         true,
         {L"Bad input"},
         QDXErrorManager::ETRAP,
         true,
         L"bad input",
         Judgement::PassesOn,
         {}},
        {"ETRAP, success",
         true,
         {L"Bad input"},
         QDXErrorManager::ETRAP,
         false,
         L"",
         Judgement::NothingToPassOn,
         {}},
        {"trap type 7, success", true, {L"Bad input"}, trap7, false, L"", Judgement::NothingToPassOn, {}},
        {"second message matches",
         true,
         {L"First", L"Second one"},
         QDXErrorManager::EFAIL,
         true,
         L"Second one",
         Judgement::NothingToPassOn,
         {{kMessage, Suppressed(L"MakeBox")}}},
    };
    for (const Judgement& row : table)
    {
        // The verdict must be the same with and without an application; a null pointer just drops
        // the printing.
        for (bool withApplication : {true, false})
        {
            const std::string context = std::string(row.name) + (withApplication ? "" : ", no application");
            // Idle rows announce nothing and rely on the previous pass having left the manager
            // idle, which ExpectIdle has checked.
            if (row.announce)
            {
                Announce(row.messages, row.trapType);
            }
            RecordingApplicationServices application;
            IQDXApplicationCoreServices* pApplication = withApplication ? &application : nullptr;
            // Wrapped in a lambda so that ThrowsMessage can make the call itself. It must run once
            // per pass, because judging uses up the announcement.
            const auto judge = [&] {
                return QDXErrorManager::HandleEfailEtrap(row.failureText, "MakeBox", row.failed,
                                                         pApplication);
            };
            if (row.outcome == Judgement::Throws)
            {
                EXPECT_THAT(judge, ThrowsMessage<std::runtime_error>(StrEq(kImprovement))) << context;
            }
            else
            {
                EXPECT_EQ(judge(), row.outcome == Judgement::PassesOn) << context;
            }
            // In the throwing row the error is printed as well as thrown, so the list is compared
            // after either outcome.
            EXPECT_EQ(application.printed, withApplication ? row.printed : std::vector<PrintedMessage>{})
                << context;
            ExpectIdle(context);
        }
    }
}

TEST_F(QDXErrorManagerTest, MessagesMatchWhateverBlanksStandBetweenTheWords)
{
    struct Case
    {
        std::wstring message;
        std::wstring failureText;
        bool matches;
    };
    // Blanks count on neither side: " Bad\tinput\r\nvalue " and "Bad input value" both reduce to
    // "Badinputvalue". A message that is exactly "*" matches any failure text, even an empty one,
    // but " * " is no wildcard and matches a literal star. An empty message matches text that is
    // empty or blank, not "x".
    const std::vector<Case> cases = {
        {L"Bad input value", L"Bad input\nvalue", true},
        {L"Bad input value", L"Badinputvalue", true},
        {L" Bad\tinput\r\nvalue ", L"Bad input value", true},
        {L"Badinputvalue", L"\tBad  input \r value\n", true},
        {L"Bad input value", L"Bad input values", false},
        {L"Bad input value", L"Bad_input value", false},
        {L"*", L"anything at all", true},
        {L"*", L"", true},
        {L" * ", L"anything at all", false},
        {L" * ", L"*", true},
        {L"", L"", true},
        {L"", L" \n", true},
        {L"", L"x", false},
    };
    for (const Case& c : cases)
    {
        // Announced afresh for each case, since the previous judgement used up its announcement
        // whether or not it matched.
        Announce({c.message}, QDXErrorManager::ETRAP);
        // The result is true when the failure passes on, that is when the message did not match,
        // hence the negation.
        EXPECT_EQ(QDXErrorManager::HandleEfailEtrap(c.failureText, "MakeBox", true, nullptr), !c.matches)
            << "message " << ::testing::PrintToString(c.message) << ", failure "
            << ::testing::PrintToString(c.failureText);
    }
}

TEST_F(QDXErrorManagerTest, AnAnnouncementCoversOnlyTheNextCommand)
{
    RecordingApplicationServices application;
    Announce({L"Bad input"}, QDXErrorManager::EFAIL);
    EXPECT_FALSE(QDXErrorManager::HandleEfailEtrap(L"Bad input", "First", true, &application));
    // The text is the same as for the first command, but the announcement is spent, so this
    // failure passes on and nothing more is printed.
    EXPECT_TRUE(QDXErrorManager::HandleEfailEtrap(L"Bad input", "Second", true, &application));
    EXPECT_EQ(application.printed, (std::vector<PrintedMessage>{{kMessage, Suppressed(L"First")}}));
}

TEST_F(QDXErrorManagerTest, TheFirstReportAfterAnnouncingIsIgnoredAndTheNextIsJudged)
{
    // Announcing outside a running command: the next report is taken as the announcer's own.
    QDXErrorManager::RegisterMessages({L"Bad input"}, QDXErrorManager::EFAIL);
    EXPECT_TRUE(QDXErrorManager::IsExpectFailureCommand);
    // Neither the failure nor its text is looked at: the flag makes this call return false, so a
    // real failure is swallowed here while the announcement stays pending.
    EXPECT_FALSE(QDXErrorManager::HandleEfailEtrap(L"Unrelated failure", "Swallowed", true, nullptr));
    EXPECT_FALSE(QDXErrorManager::IsExpectFailureCommand);
    RecordingApplicationServices application;
    // With the flag cleared, this second report is the one matched against the announcement.
    EXPECT_FALSE(QDXErrorManager::HandleEfailEtrap(L"Bad input", "Judged", true, &application));
    EXPECT_EQ(application.printed, (std::vector<PrintedMessage>{{kMessage, Suppressed(L"Judged")}}));
    ExpectIdle("after the judged command");
}

TEST_F(QDXErrorManagerTest, InitializingForgetsTheAnnouncementButNotTheAnnouncerFlag)
{
    QDXErrorManager::RegisterMessages({L"Bad input"}, QDXErrorManager::EFAIL);
    QDXErrorManager::InitializeQDXErrorManager();
    EXPECT_TRUE(QDXErrorManager::IsExpectFailureCommand);
    // The flag survived, so this report is still taken as the announcer's. Without it, the first
    // failure inside ExpectIdle would be swallowed and the check would fail.
    EXPECT_FALSE(QDXErrorManager::HandleEfailEtrap(L"", "expectFailure", false, nullptr));
    ExpectIdle("after initializing");
}

TEST_F(QDXErrorManagerTest, ANewAnnouncementReplacesThePendingOne)
{
    Announce({L"Old message"}, QDXErrorManager::EFAIL);
    Announce({L"New message"}, QDXErrorManager::ETRAP);
    // The old text no longer matches, so a new announcement replaces the stored messages and does
    // not add to them.
    EXPECT_TRUE(QDXErrorManager::HandleEfailEtrap(L"Old message", "MakeBox", true, nullptr));
    Announce({L"Old message"}, QDXErrorManager::EFAIL);
    Announce({L"New message"}, QDXErrorManager::ETRAP);
    // The trap type is replaced too: had EFAIL stayed in force, this success would throw.
    EXPECT_FALSE(QDXErrorManager::HandleEfailEtrap(L"", "MakeBox", false, nullptr))
        << "ETRAP accepts a success";
}

// An application whose display fails.
class ThrowingApplication : public RecordingApplicationServices
{
private:
    // Overrides the error print alone, the one used when a success meets EFAIL. The
    // std::logic_error differs from the manager's own std::runtime_error, so the test can tell
    // which of them came out.
    void PrintErrorMessageImpl(const std::wstring&) override { throw std::logic_error("display failed"); }
};

TEST_F(QDXErrorManagerTest, TheManagerIsResetEvenWhenPrintingFails)
{
    ThrowingApplication application;
    Announce({L"Bad input"}, QDXErrorManager::EFAIL);
    // The display fails while the improvement message is being printed, so its exception arrives
    // in place of the manager's. The announcement must be cleared on this path as well, or it
    // would be applied to the next command.
    EXPECT_THAT([&] { QDXErrorManager::HandleEfailEtrap(L"", "MakeBox", false, &application); },
                ThrowsMessage<std::logic_error>(StrEq("display failed")));
    ExpectIdle("after a failed print");
}

} // namespace
