// QDXErrorManager_QDX.cpp - Expected failures announced by test scripts, judged at the end of each command.
#include "QDXErrorManager_QDX.h"

#include "RuntimeSafety/ExpectedFailureState_QDX.h"

#include "IQDXApplicationCoreServices_QDX.h"
#include "StringConversion_QDX.h"

#include <algorithm>
#include <stdexcept>

QDXErrorManager QDXErrorManager::_errorManager;
QDXErrorManager::TrapType QDXErrorManager::_trapType = QDXErrorManager::EFAIL;
bool QDXErrorManager::IsExpectFailureCommand = false;

namespace
{

// Made on first use and never destroyed, so that start-up and exit code of other libraries may use the
// manager; a plain pointer, so that the check every run makes needs no initialisation guard.
std::vector<std::wstring>* messagesToTrap = nullptr;

std::vector<std::wstring>& MessagesToTrap()
{
    if (messagesToTrap == nullptr)
    {
        messagesToTrap = new std::vector<std::wstring>();
    }
    return *messagesToTrap;
}

bool NoMessagesToTrap()
{
    return messagesToTrap == nullptr || messagesToTrap->empty();
}

std::wstring WithoutBlanks(std::wstring text)
{
    const auto isBlank = [](wchar_t c) { return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n'; };
    text.erase(std::remove_if(text.begin(), text.end(), isBlank), text.end());
    return text;
}

bool AnyMessageMatches(const std::vector<std::wstring>& messages, const std::wstring& failureText)
{
    const std::wstring failure = WithoutBlanks(failureText);
    return std::any_of(messages.begin(), messages.end(),
                       [&](const std::wstring& message)
                       { return message == L"*" || WithoutBlanks(message) == failure; });
}

void Print(IQDXApplicationCoreServices* pApplication, const std::string& text,
           IQDXApplicationCoreServices::MessageType type)
{
    if (pApplication != nullptr)
    {
        pApplication->PrintMessage(ConvertFromCharToWString(text.c_str()), type);
    }
}

// Kept apart so that the common case, nothing announced, stays a short function.
bool JudgeAgainstAnnouncement(QDXErrorManager::TrapType trapType, const std::wstring& failureText,
                              const std::string& commandName, bool failed,
                              IQDXApplicationCoreServices* pApplication)
{
    const bool matched = failed && AnyMessageMatches(MessagesToTrap(), failureText);
    // Reset before printing, so that the announcement is gone whatever the application does.
    QDXErrorManager::InitializeQDXErrorManager();

    if (!failed)
    {
        if (trapType != QDXErrorManager::EFAIL)
        {
            return false;
        }
        const std::string text = "CHANGE IN BEHAVIOR - POSSIBLE IMPROVEMENT. This command (" + commandName +
                                 "), that used to fail, is now successful. If this is confirmed to be an "
                                 "improvement, please update the FunctionTests\\InputData\\...\\*.js file.";
        Print(pApplication, text, IQDXApplicationCoreServices::Error);
        throw std::runtime_error(text);
    }
    if (!matched)
    {
        return true;
    }
    Print(pApplication,
          "EXPECTED FAILURE - A throw from \"" + commandName +
              "\" command has been suppressed by a preceding App.expectFailure command",
          IQDXApplicationCoreServices::Message);
    return false;
}

} // namespace

void QDXErrorManager::InitializeQDXErrorManager()
{
    _trapType = EFAIL;
    MessagesToTrap().clear();
}

void QDXErrorManager::RegisterMessages(const std::vector<std::wstring>& messages, TrapType trapType)
{
    MessagesToTrap() = messages;
    _trapType = trapType;
    IsExpectFailureCommand = true;
}

bool QDXErrorManager::HandleEfailEtrap(const std::wstring& failureText, const std::string& commandName,
                                       bool failed, IQDXApplicationCoreServices* pApplication)
{
    bool passOn = false;
    if (QDXCommandsNamespace::Internal::JudgedWithoutAnnouncement(failed, passOn))
    {
        return passOn;
    }
    return JudgeAgainstAnnouncement(_trapType, failureText, commandName, failed, pApplication);
}

bool QDXCommandsNamespace::Internal::JudgedWithoutAnnouncement(bool failed, bool& passOn)
{
    if (QDXErrorManager::IsExpectFailureCommand)
    {
        // The report of the command that made the announcement.
        QDXErrorManager::IsExpectFailureCommand = false;
        passOn = false;
        return true;
    }
    if (NoMessagesToTrap())
    {
        // Nothing announced is the reset state already: the trap type counts only beside messages, and
        // RegisterMessages sets both.
        passOn = failed;
        return true;
    }
    return false;
}
