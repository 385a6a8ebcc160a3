// SpiderMonkeyCallBench.cpp - One script call through qdxsm against a plain script-to-native call of
// SpiderMonkey, in one run.
#include "SpiderMonkeyHost.h"

#include "SampleFeatureLibrary.h"

#include <benchmark/benchmark.h>
#include <js/CompilationAndEvaluation.h>
#include <jsapi.h>

#include "QDXStrongModule_QDX.h"
#include "StandardTypes_QDX.h"

#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

constexpr int CallsPerIteration = 1000;

const char* const Loops =
    "function viaHost(n) { for (let i = 0; i < n; ++i) Sample.add(i, 2); }\n"
    "function viaNative(n) { for (let i = 0; i < n; ++i) plainAdd(i, 2); }\n"
    "function viaRunCommandMethod(n) { for (let i = 0; i < n; ++i) Bench.runAdd(i, 2); }\n"
    "function empty(n) { for (let i = 0; i < n; ++i) {} }\n";

// What a hand-written SpiderMonkey binding of the same addition does: read two ints, return the sum.
bool PlainAdd(JSContext* /*context*/, unsigned count, JS::Value* vp)
{
    const JS::CallArgs arguments = JS::CallArgsFromVp(count, vp);
    arguments.rval().setInt32(arguments.get(0).toInt32() + arguments.get(1).toInt32());
    return true;
}

std::vector<std::shared_ptr<WeakValue>>* runAddArguments = nullptr;

// RunCommand of Sample.add(2, 3) alone, as a method of an object: the host call less this is the
// binding's own work.
bool RunAdd(JSContext* context, unsigned count, JS::Value* vp)
{
    static const std::string moduleName = "SampleFeatureLibrary";
    static const std::string commandName = "add";
    const JS::CallArgs arguments = JS::CallArgsFromVp(count, vp);
    try
    {
        const std::shared_ptr<WeakValue> result =
            QDXStrongModule::RunCommand(moduleName, commandName, *runAddArguments);
        arguments.rval().setInt32(*static_cast<const int*>(result->GetData()));
        return true;
    }
    catch (const std::exception& error)
    {
        JS_ReportErrorUTF8(context, "%s", error.what());
        return false;
    }
}

void RunLoop(benchmark::State& state, const char* loop)
{
    std::vector<std::shared_ptr<WeakValue>> arguments{QDXCommandsNamespace::IntType::CreateWeakValue(2),
                                                      QDXCommandsNamespace::IntType::CreateWeakValue(3)};
    runAddArguments = &arguments;
    std::ostringstream out;
    std::ostringstream err;
    QDXSpiderMonkey::SpiderMonkeyHost host(out, err);
    host.Start({&Sample::CreateSampleFeatureLibraryModule});
    JSContext* context = host.Engine().Context();
    JS::HandleObject global = host.Engine().Global();
    JS::RootedObject bench(context, JS_NewPlainObject(context));
    if (!JS_DefineFunction(context, global, "plainAdd", &PlainAdd, 2, 0) || bench == nullptr ||
        !JS_DefineFunction(context, bench, "runAdd", &RunAdd, 0, 0) ||
        !JS_DefineProperty(context, global, "Bench", bench, 0))
    {
        throw std::runtime_error("Could not define the benchmark's functions.");
    }
    QDXSpiderMonkey::ScriptFailure failure;
    if (!host.Engine().Evaluate(std::string(Loops), "bench.js", failure))
    {
        throw std::runtime_error(failure.Formatted());
    }
    JS::RootedValueArray<1> count(context);
    count[0].setInt32(CallsPerIteration);
    JS::RootedValue ignored(context);
    for (auto _ : state)
    {
        if (!JS_CallFunctionName(context, global, loop, JS::HandleValueArray(count), &ignored))
        {
            JS_ClearPendingException(context);
            state.SkipWithError("the loop threw");
        }
    }
    state.counters["per call"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * CallsPerIteration,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

/// Sample.add(i, 2) from a script: values to weak values, RunCommand, the result back to the script.
void SpiderMonkeyCallThroughHost(benchmark::State& state)
{
    RunLoop(state, "viaHost");
}

/// plainAdd(i, 2) from a script: a SpiderMonkey native function that adds two ints.
void SpiderMonkeyCallToPlainNative(benchmark::State& state)
{
    RunLoop(state, "viaNative");
}

/// Bench.runAdd(i, 2): a native method that runs RunCommand of Sample.add(2, 3).
void SpiderMonkeyCallToRunCommandAsMethod(benchmark::State& state)
{
    RunLoop(state, "viaRunCommandMethod");
}

/// The script loop alone, to subtract from the others.
void SpiderMonkeyLoopAlone(benchmark::State& state)
{
    RunLoop(state, "empty");
}

} // namespace

BENCHMARK(SpiderMonkeyCallThroughHost);
BENCHMARK(SpiderMonkeyCallToPlainNative);
BENCHMARK(SpiderMonkeyCallToRunCommandAsMethod);
BENCHMARK(SpiderMonkeyLoopAlone);
