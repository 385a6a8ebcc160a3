// Hpt_QDX.h - A scope timer that publishes the elapsed time of its scope.
#pragma once

#include "QDXExport_QDX.h"

#include <cstdint>

/// Times its own lifetime with millisecond resolution on a monotonic clock.
class QDX_API Hpt
{
public:
    Hpt();
    Hpt(const Hpt& other) = default;
    /// Takes over the other timer's start time.
    Hpt& operator=(const Hpt& other) = default;
    /// Stores the elapsed time in LastExtensionTime.
    ~Hpt();

    /// Seconds timed by the last Hpt destroyed; -1.0 until then.
    static double LastExtensionTime;

private:
    std::int64_t _startMilliseconds;
};
