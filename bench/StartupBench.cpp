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

constexpr int ExtensionCount = 1000;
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
    for (int index = 0; index < ExtensionCount; ++index)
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
// iteration builds its module untimed, announces its 1,000 extensions timed and destroys it untimed.
void BM_RegisterCommandInfoWithApp(benchmark::State& state)
{
    QDXBench::InstallSilentApplication();
    std::size_t allocations = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        auto module = std::make_shared<QDXStrongModule>("BenchRegistration", L"Many extensions.", "Bench",
                                                        &InitializeManyExtensions, nullptr);
        module->Initialize();
        const std::size_t start = QDXBench::AllocationCount();
        state.ResumeTiming();
        for (auto extension = module->ExtensionsBegin(); extension != module->ExtensionsEnd(); ++extension)
        {
            module->RegisterCommandInfoWithApp(extension);
        }
        state.PauseTiming();
        allocations += QDXBench::AllocationCount() - start;
        module.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * ExtensionCount);
    state.counters["allocs/extension"] = benchmark::Counter(static_cast<double>(allocations) / ExtensionCount,
                                                            benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RegisterCommandInfoWithApp)
    ->Name("Startup/RegisterCommandInfoWithApp_x1000")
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
