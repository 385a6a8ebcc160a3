// RunCommandBench.cpp - Whole script calls through QDXStrongModule::RunCommand, and their references.
#include "AddCommand.h"
#include "AllocationCounter.h"
#include "BenchCommands.h"
#include "BenchHost.h"
#include "SampleFeatureLibrary.h"
#include "SphereType.h"
#include "TessellateCommand.h"

#include "CommandDefinition_QDX.h"
#include "CommandOptionsConstructor_QDX.h"
#include "QDXStrongModule_QDX.h"
#include "StandardTypes_QDX.h"
#include "StrongTypeBase_QDX.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

// add(2, 3) as a struct and its definition, and a call that takes an option and gives one back.
struct DefinedAdd
{
    int a = 0;
    int b = 0;
    int operator()() const { return a + b; }
};
struct DefinedScale
{
    int value = 0;
    int factor = 1;
    int twice = 0;
    int operator()()
    {
        twice = 2 * value * factor;
        return value * factor;
    }
};

} // namespace

QDX_COMMAND(DefinedAdd, "definedAdd", L"Adds two integers and returns their sum.")
    .Input<&DefinedAdd::a>("a", L"The first addend.")
    .Input<&DefinedAdd::b>("b", L"The second addend.")
    .Returns(L"The sum of both addends.");
QDX_COMMAND(DefinedScale, "definedScale", L"Scales a value.")
    .Input<&DefinedScale::value>("value", L"The value.")
    .Option<&DefinedScale::factor>("factor", L"The factor.")
    .Option<&DefinedScale::twice>("twice", L"Twice the scaled value.", Out)
    .Returns(L"The scaled value.");

namespace
{

using Arguments = std::vector<std::shared_ptr<WeakValue>>;
using QDXBench::AllocationCount;
using QDXBench::AllocationMeter;

// Sample.Geometry.tessellate with the same registrations, options and output, but a body that does
// nothing: beside the round trip, it shows what the body itself costs.
class TessellateWithoutBody final : public Sample::TessellateCommand
{
    void RunImpl() override {}
};

template <class Command> std::shared_ptr<CommandBase> Construct()
{
    return std::make_shared<Command>();
}

void InitializeBenchModule(QDXStrongModule& module)
{
    module.Register(QDXBench::PlaceCommand(), &Construct<QDXBench::PlaceCommand>);
    module.Register(TessellateWithoutBody(), &Construct<TessellateWithoutBody>);
    QDXCommandsNamespace::RegisterCommands<DefinedAdd, DefinedScale>(module);
}

// The sample tree and the benchmark's own module, alive for one benchmark run: a module left over
// would keep the process-wide extension maps of another benchmark alive.
class Modules
{
public:
    Modules()
        : _sample(Sample::CreateSampleFeatureLibraryModule()),
          _bench(std::make_shared<QDXStrongModule>("QDXBench", L"Benchmark commands.", "Bench",
                                                   &InitializeBenchModule, nullptr))
    {
        QDXBench::InstallSilentApplication();
        _sample->Initialize();
        _bench->Initialize();
    }

private:
    std::shared_ptr<QDXStrongModule> _sample;
    std::shared_ptr<QDXStrongModule> _bench;
};

// An options object of the command with one option set, made once, as a script keeps one.
std::shared_ptr<WeakValue> OptionsWith(const std::string& moduleName, const std::string& extensionName,
                                       const std::string& option, const std::shared_ptr<WeakValue>& value)
{
    CommandOptionsConstructor companion(
        QDXStrongModule::GetByName(moduleName).ConstructCommand(extensionName));
    companion.InitializeFrom({});
    companion.Run(nullptr);
    const std::shared_ptr<WeakValue> options = companion.GetWeakReturnValue();
    QDXCommandsNamespace::StrongTypeBase::SetPropertyValue(options->GetData(), options->GetRootName(), option,
                                                           value);
    return options;
}

// The binding keeps the names as strings; building them per call would be counted against the call.
void RoundTrip(benchmark::State& state, const std::string& moduleName, const std::string& extensionName,
               Arguments arguments)
{
    AllocationMeter meter;
    for (auto _ : state)
    {
        std::shared_ptr<WeakValue> result = QDXStrongModule::RunCommand(moduleName, extensionName, arguments);
        benchmark::DoNotOptimize(result.get());
    }
    meter.Report(state);
}

void BM_RoundTripAdd(benchmark::State& state)
{
    Modules modules;
    RoundTrip(state, "SampleFeatureLibrary", "add", {CreateWeakValue(2), CreateWeakValue(3)});
}
BENCHMARK(BM_RoundTripAdd)->Name("RunCommand/add(2,3)");

// Three signatures are tried on every call; only the last one fits three arguments.
void BM_RoundTripPlace(benchmark::State& state)
{
    Modules modules;
    RoundTrip(state, "QDXBench", "place", {CreateWeakValue(1), CreateWeakValue(2), CreateWeakValue(3)});
}
BENCHMARK(BM_RoundTripPlace)->Name("RunCommand/place(1,2,3)_three_signatures");

// An options object made once, as a script keeps one: its two settings go in and the count comes
// back on every call.
void RoundTripOptions(benchmark::State& state, const std::string& moduleName)
{
    Modules modules;
    Arguments sphereArguments{CreateWeakValue(2.0)};
    const std::shared_ptr<WeakValue> sphere =
        QDXStrongModule::RunCommand("SampleGeometry", "Sphere", sphereArguments);
    RoundTrip(state, moduleName, "tessellate",
              {sphere, OptionsWith(moduleName, "tessellate", "tolerance", CreateWeakValue(0.01))});
}

void BM_RoundTripOptions(benchmark::State& state)
{
    RoundTripOptions(state, "SampleGeometry");
}
BENCHMARK(BM_RoundTripOptions)->Name("RunCommand/tessellate(sphere,options)");

void BM_RoundTripOptionsWithoutBody(benchmark::State& state)
{
    RoundTripOptions(state, "QDXBench");
}
BENCHMARK(BM_RoundTripOptionsWithoutBody)->Name("RunCommand/tessellate(sphere,options)_body_left_out");

// Sample.add and an options call again, as commands of the short form: the same allocations as the class
// form.
void BM_RoundTripDefinedAdd(benchmark::State& state)
{
    Modules modules;
    RoundTrip(state, "QDXBench", "definedAdd", {CreateWeakValue(2), CreateWeakValue(3)});
}
BENCHMARK(BM_RoundTripDefinedAdd)->Name("RunCommand/definedAdd(2,3)");

void BM_RoundTripDefinedOptions(benchmark::State& state)
{
    Modules modules;
    RoundTrip(state, "QDXBench", "definedScale",
              {CreateWeakValue(2), OptionsWith("QDXBench", "definedScale", "factor", CreateWeakValue(3))});
}
BENCHMARK(BM_RoundTripDefinedOptions)->Name("RunCommand/definedScale(2,options)");

// The reference: the body of Sample.add called directly.
void BM_DirectCall(benchmark::State& state)
{
    int a = 2;
    int b = 3;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(b);
        benchmark::DoNotOptimize(Sample::AddCommand::Sum(a, b));
    }
}
BENCHMARK(BM_DirectCall)->Name("Reference/add_body_direct");

// The module map's lookup of a name, as RunCommand makes it first on every call.
void BM_ModuleByName(benchmark::State& state)
{
    Modules modules;
    const std::string moduleName = "SampleFeatureLibrary";
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(&QDXStrongModule::GetByName(moduleName));
    }
}
BENCHMARK(BM_ModuleByName)->Name("Phase/5_module_by_name");

// The steps RunCommand takes for Sample.add, with the allocations of each step as its own counter;
// the counters add up to the round trip's allocations.
void BM_RoundTripAllocationsByStep(benchmark::State& state)
{
    Modules modules;
    Arguments arguments{CreateWeakValue(2), CreateWeakValue(3)};
    const std::string moduleName = "SampleFeatureLibrary";
    const std::string extensionName = "add";
    double construct = 0, match = 0, collection = 0, run = 0, copyOut = 0, result = 0, release = 0;
    for (auto _ : state)
    {
        std::size_t mark = AllocationCount();
        const auto step = [&mark](double& counter)
        {
            const std::size_t now = AllocationCount();
            counter += static_cast<double>(now - mark);
            mark = now;
        };
        QDXStrongModule& module = QDXStrongModule::GetByName(moduleName);
        std::shared_ptr<CommandBase> command = module.ConstructCommand(extensionName);
        step(construct);
        command->InitializeFrom(arguments);
        step(match);
        QDXServiceSetCollectionBase* services = module.GetServiceSetCollection();
        step(collection);
        command->Run(services);
        step(run);
        command->GetReflectionInfo().CopyOutAndInOutValuesInto(arguments);
        step(copyOut);
        std::shared_ptr<WeakValue> value = command->GetReflectionInfo().GetReturnValue();
        benchmark::DoNotOptimize(value.get());
        step(result);
        command.reset();
        step(release);
    }
    const auto perCall = [](double total)
    { return benchmark::Counter(total, benchmark::Counter::kAvgIterations); };
    state.counters["1_construct"] = perCall(construct);
    state.counters["2_match"] = perCall(match);
    state.counters["3_collection"] = perCall(collection);
    state.counters["4_run"] = perCall(run);
    state.counters["5_copy_out"] = perCall(copyOut);
    state.counters["6_result"] = perCall(result);
    state.counters["7_release"] = perCall(release);
}
BENCHMARK(BM_RoundTripAllocationsByStep)->Name("RunCommand/add(2,3)_allocations_by_step");

} // namespace
