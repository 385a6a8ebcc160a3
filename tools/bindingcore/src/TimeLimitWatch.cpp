// TimeLimitWatch.cpp - --timeout: the watch thread that keeps a script run's time, whatever the engine.
#include "TimeLimitWatch.h"

#include <utility>

namespace QDXHost
{
namespace
{

// Times a script run on its own thread, which sleeps on a condition variable until Stop wakes it
// or the deadline passes. The message and the flag are static, shared by every instance, so only
// one watch should run at a time.
std::string& MessageText()
{
    static std::string text;
    return text;
}

} // namespace

std::atomic<bool> TimeLimitWatch::_over{false};

TimeLimitWatch::TimeLimitWatch(double seconds, const std::string& text, std::function<void()> endScript)
    : _endScript(std::move(endScript))
{
    MessageText() = MessageFor(text);
    _over = false;
    // Started last, so the thread cannot set the flag before it is cleared here.
    _watch = std::thread(&TimeLimitWatch::Watch, this, seconds);
}

TimeLimitWatch::~TimeLimitWatch()
{
    Stop();
}

void TimeLimitWatch::Stop()
{
    if (!_watch.joinable())
    {
        return;
    }
    {
        const std::lock_guard<std::mutex> lock(_mutex);
        _stop = true;
    }
    _stopped.notify_one();
    // Joined before the flag is cleared, else the thread could still set it afterwards.
    _watch.join();
    _over = false;
}

const std::string& TimeLimitWatch::Message()
{
    return MessageText();
}

std::string TimeLimitWatch::MessageFor(const std::string& text)
{
    return "The script exceeded its time limit of " + text + " s.";
}

std::chrono::steady_clock::time_point TimeLimitWatch::DeadlineAfter(double seconds)
{
    using Clock = std::chrono::steady_clock;
    return Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

void TimeLimitWatch::Watch(double seconds)
{
    const std::chrono::steady_clock::time_point deadline = DeadlineAfter(seconds);
    std::unique_lock<std::mutex> lock(_mutex);
    if (_stopped.wait_until(lock, deadline, [this] { return _stop; }))
    {
        return;
    }
    _over = true;
    if (_stopped.wait_until(lock, deadline + std::chrono::seconds(1), [this] { return _stop; }))
    {
        return;
    }
    // Runs with _mutex held, so _endScript must not call Stop, which would wait for that mutex
    // forever.
    _endScript();
}

} // namespace QDXHost
