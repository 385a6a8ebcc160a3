// TimeLimit.cpp - qdxhost --timeout: a script that runs too long is ended.
#include "TimeLimit.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace QDXHost
{
namespace
{

std::string& MessageText()
{
    static std::string text;
    return text;
}

} // namespace

std::atomic<bool> TimeLimit::_over{false};

TimeLimit::TimeLimit(double seconds, const std::string& text)
{
    MessageText() = "The script exceeded its time limit of " + text + " s.";
    _over = false;
    _watch = std::thread(&TimeLimit::Watch, this, seconds);
}

TimeLimit::~TimeLimit()
{
    {
        const std::lock_guard<std::mutex> lock(_mutex);
        _stop = true;
    }
    _stopped.notify_one();
    _watch.join();
    _over = false;
}

const std::string& TimeLimit::Message()
{
    return MessageText();
}

void TimeLimit::Watch(double seconds)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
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
    std::fflush(stdout);
    std::fprintf(stderr, "qdxhost: %s\n", Message().c_str());
    std::fflush(stderr);
    std::_Exit(ExitStatus);
}

} // namespace QDXHost
