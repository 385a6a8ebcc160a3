// QDXErrorManager_QDX.h - Expected failures announced by test scripts, judged at the end of each command.
#pragma once

#include "QDXExport_QDX.h"

#include <cstdint>
#include <string>
#include <vector>

class IQDXApplicationCoreServices;

/// Process-wide state; it assumes that commands run one after another on one thread. An announcement
/// covers exactly the next command judged:
///
///     // inside the host's expect-failure command
///     QDXErrorManager::RegisterMessages({L"Wrong input."}, QDXErrorManager::EFAIL);
///
/// The end-of-run report of the announcing command itself is ignored; the next command must then
/// fail with one of the messages (compared without blanks, "*" matches anything).
class QDX_API QDXErrorManager
{
public:
    enum TrapType : std::int32_t
    {
        /// The next command must fail with one of the messages; a success is reported as an error.
        EFAIL = 0,
        /// A failure of the next command with one of the messages is suppressed; a success is accepted.
        /// Every non-zero value behaves alike.
        ETRAP = 1
    };

    /// Raised by RegisterMessages so that the announcing command's own report is ignored.
    static bool IsExpectFailureCommand;

    /// Forgets the announcement; IsExpectFailureCommand keeps its value.
    static void InitializeQDXErrorManager();
    static void RegisterMessages(const std::vector<std::wstring>& messages, TrapType trapType);
    /// Judges one command run: true when its failure must pass on to the caller. failureText is the
    /// widened what() of the exception, empty after a success; the application may be null. A success
    /// under a pending EFAIL announcement throws std::runtime_error.
    static bool HandleEfailEtrap(const std::wstring& failureText, const std::string& commandName, bool failed,
                                 IQDXApplicationCoreServices* pApplication);

private:
    QDXErrorManager() = default;
    ~QDXErrorManager() = default;

    static QDXErrorManager _errorManager;
    static TrapType _trapType;
};
