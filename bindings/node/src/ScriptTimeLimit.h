// ScriptTimeLimit.h - qdxnode.js --timeout: native calls refuse to run once the scripts' time is over.
#pragma once

#include <atomic>
#include <chrono>
#include <string>

namespace QDXNode
{

/// The limit of all scripts of a run, as qdxhost keeps it: once it is over, every native function that
/// scripts call throws "The script exceeded its time limit of SECONDS s." at its entry, so a loop of
/// native calls unwinds with that Error; the runner's watchdog ends any other loop a second later.
class ScriptTimeLimit
{
public:
    /// Starts the limit; text is the limit in seconds as the user wrote it, for the message.
    static void Start(double seconds, const std::string& text);
    static bool Over();
    /// At the entry of a native function: throws the limit's Error once it is over. Without a limit,
    /// one relaxed read.
    static void Check()
    {
        if (_started.load(std::memory_order_relaxed))
        {
            CheckClock();
        }
    }

private:
    static void CheckClock();

    static std::atomic<bool> _started;
};

} // namespace QDXNode
