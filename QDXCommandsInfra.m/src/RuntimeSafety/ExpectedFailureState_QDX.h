// ExpectedFailureState_QDX.h - The judgement of a command run when nothing is announced.
#pragma once

namespace QDXCommandsNamespace
{
namespace Internal
{

/// What QDXErrorManager::HandleEfailEtrap does when no announcement is to be judged (the announcing
/// command's own report, or nothing announced): true, with its result, after doing just that. False,
/// changing nothing, when an announcement is pending: only then does the judgement print through the
/// application, so only then need a caller look the application up.
bool JudgedWithoutAnnouncement(bool failed, bool& passOn);

} // namespace Internal
} // namespace QDXCommandsNamespace
