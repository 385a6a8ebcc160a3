// InterruptTimeLimit.cpp - qdxsm --timeout: a script that runs too long is ended through the engine's
// interrupt.
#include "InterruptTimeLimit.h"

#include <js/Interrupt.h>

#include <chrono>

namespace QDXSpiderMonkey
{
namespace
{

std::string& MessageText()
{
    static std::string text;
    return text;
}

} // namespace

std::atomic<bool> InterruptTimeLimit::_over{false};
std::atomic<bool> InterruptTimeLimit::_ended{false};

InterruptTimeLimit::InterruptTimeLimit(JSContext* context, double seconds, const std::string& text)
    : _context(context)
{
    MessageText() = "The script exceeded its time limit of " + text + " s.";
    _over = false;
    _ended = false;
    _watch = std::thread(&InterruptTimeLimit::Watch, this, seconds);
}

InterruptTimeLimit::~InterruptTimeLimit()
{
    {
        const std::lock_guard<std::mutex> lock(_mutex);
        _stop = true;
    }
    _stopped.notify_one();
    _watch.join();
    _over = false;
    _ended = false;
}

const std::string& InterruptTimeLimit::Message()
{
    return MessageText();
}

bool InterruptTimeLimit::Interrupt(JSContext* /*context*/)
{
    return !_ended.load(std::memory_order_relaxed);
}

void InterruptTimeLimit::Watch(double seconds)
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
    _ended = true;
    // The one engine call that is safe from another thread.
    JS_RequestInterruptCallback(_context);
}

} // namespace QDXSpiderMonkey
