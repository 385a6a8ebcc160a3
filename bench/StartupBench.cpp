// StartupBench.cpp - Start-up work of a host: announcing extensions, emitting enumeration script code.
#include "AddCommand.h"
#include "AllocationCounter.h"
#include "BenchCommands.h"
#include "BenchHost.h"

#include "QDXStrongModule_QDX.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace
{

// The number of extensions the next module made for the registration benchmark registers.
int extensionCount = 0;
constexpr int EnumeratedCount = 100;

// One class serves every extension: the prototypes differ by name, which is all a module reads of them.
std::shared_ptr<CommandBase> ConstructAddLike()
{
    return std::make_shared<Sample::AddCommand>();
}

std::shared_ptr<CommandBase> ConstructEnumerated()
{
    return std::make_shared<QDXBench::NamedEnumCommand>();
}

void InitializeManyExtensions(QDXStrongModule& module)
{
    for (int index = 0; index < extensionCount; ++index)
    {
        module.Register(Sample::AddCommand("add" + std::to_string(index)), &ConstructAddLike);
    }
}

void InitializeEnumerated(QDXStrongModule& module)
{
    for (int index = 0; index < EnumeratedCount; ++index)
    {
        module.Register(QDXBench::NamedEnumCommand("mode" + std::to_string(index)), &ConstructEnumerated);
    }
}

// Registration fills process-wide maps that only the destruction of the last module empties, so each
// iteration builds its module untimed, announces its extensions timed and destroys it untimed.
void RegisterCommandInfoWithApp(benchmark::State& state, int count)
{
    QDXBench::InstallSilentApplication();
    extensionCount = count;
    std::size_t allocations = 0;
    std::size_t bytes = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        auto module = std::make_shared<QDXStrongModule>("BenchRegistration", L"Many extensions.", "Bench",
                                                        &InitializeManyExtensions, nullptr);
        module->Initialize();
        const std::size_t start = QDXBench::AllocationCount();
        const std::size_t startBytes = QDXBench::AllocatedBytes();
        state.ResumeTiming();
        for (auto extension = module->ExtensionsBegin(); extension != module->ExtensionsEnd(); ++extension)
        {
            module->RegisterCommandInfoWithApp(extension);
        }
        state.PauseTiming();
        allocations += QDXBench::AllocationCount() - start;
        bytes += QDXBench::AllocatedBytes() - startBytes;
        module.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * extensionCount);
    state.counters["allocs/extension"] = benchmark::Counter(static_cast<double>(allocations) / extensionCount,
                                                            benchmark::Counter::kAvgIterations);
    state.counters["bytes/extension"] =
        benchmark::Counter(static_cast<double>(bytes) / extensionCount, benchmark::Counter::kAvgIterations);
}

void BM_RegisterCommandInfoWithApp1000(benchmark::State& state)
{
    RegisterCommandInfoWithApp(state, 1000);
}
BENCHMARK(BM_RegisterCommandInfoWithApp1000)
    ->Name("Startup/RegisterCommandInfoWithApp_x1000")
    ->Unit(benchmark::kMillisecond);

// Ten times as many: the time per extension stays the same when the growth is linear.
void BM_RegisterCommandInfoWithApp10000(benchmark::State& state)
{
    RegisterCommandInfoWithApp(state, 10000);
}
BENCHMARK(BM_RegisterCommandInfoWithApp10000)
    ->Name("Startup/RegisterCommandInfoWithApp_x10000")
    ->Unit(benchmark::kMillisecond);

void BM_GetJSCodeToExecute(benchmark::State& state)
{
    auto module = std::make_shared<QDXStrongModule>("BenchEnumerations", L"Enumerated commands.", "Bench",
                                                    &InitializeEnumerated, nullptr);
    module->Initialize();
    QDXBench::AllocationMeter meter;
    for (auto _ : state)
    {
        std::wstring code = module->GetJSCodeToExecute("Bench");
        benchmark::DoNotOptimize(code.data());
    }
    meter.Report(state);
}
BENCHMARK(BM_GetJSCodeToExecute)
    ->Name("Startup/GetJSCodeToExecute_100_enumerated")
    ->Unit(benchmark::kMicrosecond);

} // namespace
