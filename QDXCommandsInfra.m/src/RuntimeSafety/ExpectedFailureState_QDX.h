// ExpectedFailureState_QDX.h - Whether the next judgement of a command run is against an announcement.
#pragma once

namespace QDXCommandsNamespace
{
namespace Internal
{

/// True when QDXErrorManager::HandleEfailEtrap would judge the next run against announced messages, the
/// only case in which it prints through the application it is given.
bool ExpectedFailureAnnounced();

} // namespace Internal
} // namespace QDXCommandsNamespace
