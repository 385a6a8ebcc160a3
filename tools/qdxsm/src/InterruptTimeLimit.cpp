// InterruptTimeLimit.cpp - qdxsm --timeout: a script that runs too long is ended through the engine's
// interrupt.
#include "InterruptTimeLimit.h"

#include <js/Interrupt.h>

namespace QDXSpiderMonkey
{

std::atomic<bool> InterruptTimeLimit::_ended{false};

InterruptTimeLimit::InterruptTimeLimit(JSContext* context, double seconds, const std::string& text)
    : _watch(seconds, text,
             [context]
             {
                 _ended = true;
                 // The one engine call that is safe from another thread.
                 JS_RequestInterruptCallback(context);
             })
{
    _ended = false;
}

InterruptTimeLimit::~InterruptTimeLimit()
{
    _watch.Stop();
    _ended = false;
}

bool InterruptTimeLimit::Interrupt(JSContext* /*context*/)
{
    return !_ended.load(std::memory_order_relaxed);
}

} // namespace QDXSpiderMonkey
