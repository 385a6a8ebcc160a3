// TimeLimit.h - qdxhost --timeout: a script that runs too long is ended.
#pragma once

#include "TimeLimitWatch.h"

#include <duktape.h>

#include <string>

namespace QDXHost
{

/// Debian's Duktape is built without an execution-timeout hook (DUK_USE_EXEC_TIMEOUT_CHECK), so a
/// watch thread keeps the time. When the limit is over, every native call throws the limit's Error
/// at its entry, before any C++ object is alive, so a loop of calls unwinds cleanly and the host ends
/// the run. A script that calls nothing native, or catches the error and goes on, is ended a second
/// later by the watch itself: it flushes standard output, writes the message and exits with
/// ExitStatus without running destructors, which a Duktape heap in mid-run allows no other way.
class TimeLimit
{
public:
    static constexpr int ExitStatus = TimeLimitWatch::ExitStatus;

    /// Starts the watch; text is the limit in seconds as the user wrote it, for the message.
    TimeLimit(double seconds, const std::string& text);

    static bool Over() { return TimeLimitWatch::Over(); }
    static const std::string& Message() { return TimeLimitWatch::Message(); }

private:
    TimeLimitWatch _watch;
};

/// In a native function, before any C++ object is alive: throws the limit's Error once it is over.
inline void CheckTimeLimit(duk_context* context)
{
    if (TimeLimit::Over())
    {
        (void)duk_generic_error(context, "%s", TimeLimit::Message().c_str());
    }
}

} // namespace QDXHost
