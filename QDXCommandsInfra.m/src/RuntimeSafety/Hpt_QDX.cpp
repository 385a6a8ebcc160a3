// Hpt_QDX.cpp - Scope timer with millisecond resolution.
#include "Hpt_QDX.h"

#include <chrono>

namespace
{

// A monotonic clock: a wall clock set back during the scope would otherwise wrap to an enormous time.
std::int64_t NowInMilliseconds()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

double Hpt::LastExtensionTime = -1.0;

Hpt::Hpt() : _startMilliseconds(NowInMilliseconds()) {}

Hpt::~Hpt()
{
    const std::int64_t elapsed = NowInMilliseconds() - _startMilliseconds;
    LastExtensionTime = static_cast<double>(static_cast<std::uint64_t>(elapsed)) / 1000.0;
}
