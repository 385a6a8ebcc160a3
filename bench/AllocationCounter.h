// AllocationCounter.h - Counts heap allocations of the benchmark binary and reports them per call.
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>

namespace QDXBench
{

/// Every operator new of the process (the library's included) since the binary started.
std::size_t AllocationCount();
/// The bytes those allocations asked for.
std::size_t AllocatedBytes();

/// Counts the allocations made between construction and Report() and the bytes they asked for, and
/// stores them as the counters `name` and "bytes/call", averaged over the benchmark's iterations:
///
///     AllocationMeter meter;
///     for (auto _ : state) { ... }
///     meter.Report(state);
class AllocationMeter
{
public:
    AllocationMeter() : _start(AllocationCount()), _startBytes(AllocatedBytes()) {}

    void Report(benchmark::State& state, const std::string& name = "allocs/call") const
    {
        state.counters[name] = benchmark::Counter(static_cast<double>(AllocationCount() - _start),
                                                  benchmark::Counter::kAvgIterations);
        state.counters["bytes/call"] = benchmark::Counter(static_cast<double>(AllocatedBytes() - _startBytes),
                                                          benchmark::Counter::kAvgIterations);
    }

private:
    std::size_t _start;
    std::size_t _startBytes;
};

} // namespace QDXBench
