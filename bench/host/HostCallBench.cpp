// HostCallBench.cpp - One script call through qdxhost against a plain script-to-native call of Duktape.
#include "Host.h"

#include "SampleFeatureLibrary.h"

#include <benchmark/benchmark.h>
#include <duktape.h>

#include <sstream>
#include <stdexcept>

namespace
{

constexpr int CallsPerIteration = 1000;

// The script-side loops; each runs CallsPerIteration calls, so the loop itself is measured as well
// (see the empty loop).
const char* const Loops = "function viaHost(n) { for (var i = 0; i < n; ++i) Sample.add(i, 2); }\n"
                          "function viaNative(n) { for (var i = 0; i < n; ++i) plainAdd(i, 2); }\n"
                          "function empty(n) { for (var i = 0; i < n; ++i) {} }\n";

// What a hand-written Duktape binding of the same addition does: read two ints, push the sum.
duk_ret_t PlainAdd(duk_context* context)
{
    duk_push_int(context, duk_get_int(context, 0) + duk_get_int(context, 1));
    return 1;
}

void RunLoop(benchmark::State& state, const char* loop)
{
    std::ostringstream out;
    std::ostringstream err;
    QDXHost::Host host(out, err);
    host.Start({&Sample::CreateSampleFeatureLibraryModule});
    duk_context* context = host.Engine().Context();
    duk_push_c_function(context, &PlainAdd, 2);
    duk_put_global_string(context, "plainAdd");
    QDXHost::ScriptFailure failure;
    if (!host.Engine().Evaluate(Loops, "bench.js", failure))
    {
        throw std::runtime_error(QDXHost::ScriptEngine::FormatFailure(failure));
    }
    for (auto _ : state)
    {
        duk_get_global_string(context, loop);
        duk_push_int(context, CallsPerIteration);
        if (duk_pcall(context, 1) != DUK_EXEC_SUCCESS)
        {
            state.SkipWithError(duk_safe_to_string(context, -1));
        }
        duk_pop(context);
    }
    state.counters["per call"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * CallsPerIteration,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

/// Sample.add(i, 2) from a script: values to weak values, RunCommand, the result back to the script.
void ScriptCallThroughHost(benchmark::State& state)
{
    RunLoop(state, "viaHost");
}

/// plainAdd(i, 2) from a script: a Duktape native function that adds two ints.
void ScriptCallToPlainNative(benchmark::State& state)
{
    RunLoop(state, "viaNative");
}

/// The script loop alone, to subtract from both.
void ScriptLoopAlone(benchmark::State& state)
{
    RunLoop(state, "empty");
}

} // namespace

BENCHMARK(ScriptCallThroughHost);
BENCHMARK(ScriptCallToPlainNative);
BENCHMARK(ScriptLoopAlone);
