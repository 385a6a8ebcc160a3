// TimeLimitWatch.h - --timeout: the watch thread that keeps a script run's time, whatever the engine.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace QDXHost
{

/// When the limit is over, Over() turns true, so that every native call throws Message() at its entry;
/// a second later, unless the watch is stopped first, the watch thread calls the engine's way to end a
/// script that calls nothing native or catches the error. Stopping waits for that call to return.
class TimeLimitWatch
{
public:
    static constexpr int ExitStatus = 124;

    /// Starts the watch; text is the limit in seconds as the user wrote it, for the message.
    TimeLimitWatch(double seconds, const std::string& text, std::function<void()> endScript);
    ~TimeLimitWatch();

    TimeLimitWatch(const TimeLimitWatch&) = delete;
    TimeLimitWatch& operator=(const TimeLimitWatch&) = delete;

    /// Ends the watch and clears Over(); later calls do nothing.
    void Stop();

    /// Whether the limit of the running watch is over; one relaxed read, for the native-call path.
    static bool Over() { return _over.load(std::memory_order_relaxed); }
    /// "The script exceeded its time limit of 2 s."
    static const std::string& Message();

    /// The message for a limit the user wrote as text.
    static std::string MessageFor(const std::string& text);
    /// The steady-clock time the given seconds from now.
    static std::chrono::steady_clock::time_point DeadlineAfter(double seconds);

private:
    void Watch(double seconds);

    std::function<void()> _endScript;
    std::mutex _mutex;
    std::condition_variable _stopped;
    bool _stop = false;
    std::thread _watch;

    static std::atomic<bool> _over;
};

} // namespace QDXHost
