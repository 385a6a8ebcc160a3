// AddPhasesBench.cpp - The steps of one Sample.add call, one at a time: where time and allocations go.
#include "AddCommand.h"
#include "AllocationCounter.h"
#include "BenchHost.h"
#include "PhaseLoops.h"
#include "StagedAddCommand.h"

#include "StandardTypes_QDX.h"
#include "WeakValue_QDX.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{

using QDXBench::AddStage;
using QDXBench::AllocationMeter;
using QDXBench::StagedAddCommand;

// A construction function, as a module calls it: a new command in a shared pointer.
template <class Command> void BM_Construct(benchmark::State& state)
{
    AllocationMeter meter;
    for (auto _ : state)
    {
        std::shared_ptr<CommandBase> command = std::make_shared<Command>();
        benchmark::DoNotOptimize(command.get());
    }
    meter.Report(state);
}
BENCHMARK_TEMPLATE(BM_Construct, StagedAddCommand<AddStage::Object, false>)->Name("Construct/0_object");
BENCHMARK_TEMPLATE(BM_Construct, StagedAddCommand<AddStage::Name, false>)->Name("Construct/1_name");
BENCHMARK_TEMPLATE(BM_Construct, StagedAddCommand<AddStage::Properties, false>)
    ->Name("Construct/2_properties");
BENCHMARK_TEMPLATE(BM_Construct, StagedAddCommand<AddStage::ReturnValue, false>)
    ->Name("Construct/3_return_value");
BENCHMARK_TEMPLATE(BM_Construct, StagedAddCommand<AddStage::Signature, false>)->Name("Construct/4_signature");
BENCHMARK_TEMPLATE(BM_Construct, StagedAddCommand<AddStage::Signature, true>)
    ->Name("Construct/5_signature_and_texts");
BENCHMARK_TEMPLATE(BM_Construct, Sample::AddCommand)->Name("Construct/Sample.add");

std::vector<std::shared_ptr<WeakValue>> TwoIntArguments()
{
    return {CreateWeakValue(2), CreateWeakValue(3)};
}

// What the script binding pays before the call: two weak values in a vector.
void BM_ArgumentsCreate(benchmark::State& state)
{
    AllocationMeter meter;
    for (auto _ : state)
    {
        std::vector<std::shared_ptr<WeakValue>> arguments = TwoIntArguments();
        benchmark::DoNotOptimize(arguments.data());
    }
    meter.Report(state);
}
BENCHMARK(BM_ArgumentsCreate)->Name("Phase/0_arguments_by_binding");

// Matching the arguments against the signature and setting the two properties.
void BM_Match(benchmark::State& state)
{
    Sample::AddCommand command;
    QDXBench::MatchRepeatedly(state, command, TwoIntArguments());
}
BENCHMARK(BM_Match)->Name("Phase/1_match_and_set");

// The run protocol around the body: application lookup, warnings, expected-failure judgement.
void BM_Run(benchmark::State& state)
{
    QDXBench::InstallSilentApplication();
    Sample::AddCommand command;
    command.InitializeFrom(TwoIntArguments());
    AllocationMeter meter;
    for (auto _ : state)
    {
        command.Run(nullptr);
    }
    meter.Report(state);
}
BENCHMARK(BM_Run)->Name("Phase/2_run");

// Copying outputs into a trailing options object; without one there is nothing to copy.
void BM_CopyOut(benchmark::State& state)
{
    Sample::AddCommand command;
    std::vector<std::shared_ptr<WeakValue>> arguments = TwoIntArguments();
    QDXBench::CopyOutRepeatedly(state, command, arguments);
}
BENCHMARK(BM_CopyOut)->Name("Phase/3_copy_out");

// Reading the return value into a new weak value.
void BM_ReadResult(benchmark::State& state)
{
    Sample::AddCommand command;
    command.InitializeFrom(TwoIntArguments());
    command.Run(nullptr);
    AllocationMeter meter;
    for (auto _ : state)
    {
        std::shared_ptr<WeakValue> result = command.GetReflectionInfo().GetReturnValue();
        benchmark::DoNotOptimize(result.get());
    }
    meter.Report(state);
}
BENCHMARK(BM_ReadResult)->Name("Phase/4_read_result");

} // namespace
