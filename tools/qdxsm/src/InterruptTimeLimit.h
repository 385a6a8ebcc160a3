// InterruptTimeLimit.h - qdxsm --timeout: a script that runs too long is ended through the engine's
// interrupt.
#pragma once

#include "TimeLimitWatch.h"

#include <jsapi.h>

#include <atomic>
#include <string>

namespace QDXSpiderMonkey
{

/// A watch thread keeps the time. When the limit is over, every native call throws the limit's Error at
/// its entry, so a loop of calls ends with it as on the other hosts; a second later the watch asks the
/// engine to interrupt the script, and the interrupt ends it uncatchably, so a script that calls
/// nothing native, or catches the error and goes on, ends too and the host unwinds normally.
class InterruptTimeLimit
{
public:
    static constexpr int ExitStatus = QDXHost::TimeLimitWatch::ExitStatus;

    /// Starts the watch over the context; text is the limit in seconds as the user wrote it.
    InterruptTimeLimit(JSContext* context, double seconds, const std::string& text);
    ~InterruptTimeLimit();

    InterruptTimeLimit(const InterruptTimeLimit&) = delete;
    InterruptTimeLimit& operator=(const InterruptTimeLimit&) = delete;

    static bool Over() { return QDXHost::TimeLimitWatch::Over(); }
    static const std::string& Message() { return QDXHost::TimeLimitWatch::Message(); }

    /// Whether the interrupt has ended the scripts, which leaves no exception behind.
    static bool Ended() { return _ended.load(std::memory_order_relaxed); }

    /// The engine's interrupt callback: false ends the running script.
    static bool Interrupt(JSContext* context);

private:
    static std::atomic<bool> _ended;

    QDXHost::TimeLimitWatch _watch;
};

} // namespace QDXSpiderMonkey
