// ScriptTimeLimit.cpp - qdxnode.js --timeout: native calls refuse to run once the scripts' time is over.
#include "ScriptTimeLimit.h"

#include "ExplainedError.h"
#include "TimeLimitWatch.h"

#include "ByteWidening_QDX.h"

#include <mutex>

namespace QDXNode
{
namespace
{

using Clock = std::chrono::steady_clock;

// Keeps one deadline and its message for the whole process. Start stores both under the mutex,
// Over compares the deadline with the steady clock, and CheckClock throws the message once time is
// up. Nothing interrupts running code; the limit acts only where a check is made.
struct Limit
{
    std::mutex mutex;
    Clock::time_point deadline;
    std::wstring message;
};

Limit& TheLimit()
{
    static Limit limit;
    return limit;
}

} // namespace

std::atomic<bool> ScriptTimeLimit::_started{false};

void ScriptTimeLimit::Start(double seconds, const std::string& text)
{
    Limit& limit = TheLimit();
    {
        const std::lock_guard<std::mutex> lock(limit.mutex);
        limit.deadline = QDXHost::TimeLimitWatch::DeadlineAfter(seconds);
        // The parser lets only digits, signs, points and exponents through.
        limit.message = QDXCommandsNamespace::WidenBytes(QDXHost::TimeLimitWatch::MessageFor(text));
    }
    // Set last, so that a thread that sees true finds the deadline in place.
    _started.store(true);
}

bool ScriptTimeLimit::Over()
{
    if (!_started.load())
    {
        return false;
    }
    Limit& limit = TheLimit();
    const std::lock_guard<std::mutex> lock(limit.mutex);
    return Clock::now() >= limit.deadline;
}

void ScriptTimeLimit::CheckClock()
{
    if (Over())
    {
        Limit& limit = TheLimit();
        std::wstring message;
        {
            // Over has released the mutex by now; it is not recursive, so holding it across that
            // call would deadlock.
            const std::lock_guard<std::mutex> lock(limit.mutex);
            message = limit.message;
        }
        throw QDXHost::ExplainedError(message, std::wstring());
    }
}

} // namespace QDXNode
