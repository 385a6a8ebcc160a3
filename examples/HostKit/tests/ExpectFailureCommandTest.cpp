// ExpectFailureCommandTest.cpp - Both forms of App.expectFailure and the judgement they set up.
#include "ExpectFailureCommand.h"
#include "WStringListType.h"

#include "QDXErrorManager_QDX.h"
#include "ReflectionInfoFormatter_QDX.h"
#include "StandardTypes_QDX.h"

#include <gtest/gtest.h>

#include <stdexcept>

using QDXHostKit::ExpectFailureCommand;
using Form = QDXHostKit::ExpectFailureCommand::Form;

namespace
{

// Checks the signatures of both command forms and how an announced failure changes the verdict on
// the next command. Announce runs a command, which leaves its expectation in QDXErrorManager; the
// test then calls HandleEfailEtrap itself in place of a next command. As that state is static, the
// fixture saves the flag before each test, then resets the manager and restores the flag
// afterwards.
class ExpectFailureCommandTest : public ::testing::Test
{
protected:
    void SetUp() override { _flag = QDXErrorManager::IsExpectFailureCommand; }
    void TearDown() override
    {
        // The reset comes first, so that the saved flag has the last word whatever the reset does
        // to it.
        QDXErrorManager::InitializeQDXErrorManager();
        QDXErrorManager::IsExpectFailureCommand = _flag;
    }

    static void Announce(Form form, const CommandBase::Arguments& arguments)
    {
        // The command is gone when this function returns, so the expectation must live on outside
        // it.
        ExpectFailureCommand command(form);
        // The arguments have to be in place before the run that announces them.
        command.InitializeFrom(arguments);
        command.Run(nullptr);
    }

private:
    bool _flag = false;
};

std::shared_ptr<WeakValue> Text(const wchar_t* text)
{
    return QDXCommandsNamespace::WStringType::CreateWeakValue(text);
}

} // namespace

TEST_F(ExpectFailureCommandTest, EachFormOffersItsArguments)
{
    const struct
    {
        Form form;
        const wchar_t* signature;
    } cases[] = {
        {Form::Message, L"(WString message)"},
        {Form::MessagesAndTrapType, L"(VectorOfWString messages, [int trapType], [options])"},
    };
    for (const auto& item : cases)
    {
        const ExpectFailureCommand command(item.form);
        const ReflectionInfo& info = command.GetReflectionInfo();
        // Exactly one argument list must exist before the first one is read below.
        ASSERT_EQ(info.EndArgLists() - info.BeginArgLists(), 1);
        EXPECT_EQ(ReflectionInfoFormatter::GetSignatureString(info.BeginArgLists(), info), item.signature);
    }
}

TEST_F(ExpectFailureCommandTest, TheNextCommandIsJudgedByTheAnnouncement)
{
    Announce(Form::Message, {Text(L"Wrong input.")});
    // The third argument is true for a failed command and false for a successful one. The line
    // feed in the reported text does not prevent the match with the announced "Wrong input.".
    EXPECT_FALSE(QDXErrorManager::HandleEfailEtrap(L"Wrong\n input.", "next", true, nullptr))
        << "the announced failure is suppressed";

    Announce(Form::MessagesAndTrapType,
             {QDXHostKit::WStringListType::CreateWeakValue({L"Other.", L"Wrong input."}),
              QDXCommandsNamespace::IntType::CreateWeakValue(QDXErrorManager::ETRAP)});
    // The same successful outcome that throws under EFAIL further down passes here.
    EXPECT_FALSE(QDXErrorManager::HandleEfailEtrap(L"", "next", false, nullptr)) << "ETRAP accepts a success";

    // A single string stands in for the list, as WStringListType reads it as a list of one. The
    // trap type is left out, which leaves EFAIL in force.
    Announce(Form::MessagesAndTrapType, {Text(L"Wrong input.")});
    try
    {
        QDXErrorManager::HandleEfailEtrap(L"", "next", false, nullptr);
        // Reached only if nothing was thrown.
        FAIL() << "a success under EFAIL was accepted";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_STREQ(
            error.what(),
            "CHANGE IN BEHAVIOR - POSSIBLE IMPROVEMENT. This command (next), that used to fail, is now "
            "successful. If this is confirmed to be an improvement, please update the "
            "FunctionTests\\InputData\\...\\*.js file.");
    }
}
