// PhaseLoops.h - The measured loops of the matching and copy-out phases, for any command and arguments.
#pragma once

#include "AllocationCounter.h"

#include "CommandBase_QDX.h"
#include "ReflectionInfo_QDX.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace QDXBench
{

using Arguments = std::vector<std::shared_ptr<WeakValue>>;

/// Matches the arguments against the command's signatures and sets its properties, once per iteration.
inline void MatchRepeatedly(benchmark::State& state, CommandBase& command, const Arguments& arguments)
{
    AllocationMeter meter;
    for (auto _ : state)
    {
        command.InitializeFrom(arguments);
    }
    meter.Report(state);
}

/// Copies the command's outputs into the options object passed last, if any, once per iteration.
inline void CopyOutRepeatedly(benchmark::State& state, CommandBase& command, Arguments& arguments)
{
    command.InitializeFrom(arguments);
    AllocationMeter meter;
    for (auto _ : state)
    {
        command.GetReflectionInfo().CopyOutAndInOutValuesInto(arguments);
    }
    meter.Report(state);
}

} // namespace QDXBench
