// HostCallBench.cpp - One script call through qdxhost against a plain script-to-native call of Duktape.
#include "Host.h"
#include "Journal.h"

#include "SampleFeatureLibrary.h"

#include <benchmark/benchmark.h>
#include <duktape.h>

#include "QDXStrongModule_QDX.h"
#include "StandardTypes_QDX.h"

#include <cstring>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <vector>

namespace
{

constexpr int CallsPerIteration = 1000;

// The script-side loops; each runs CallsPerIteration calls, so the loop itself is measured as well
// (see the empty loop).
const char* const Loops =
    "function viaHost(n) { for (var i = 0; i < n; ++i) Sample.add(i, 2); }\n"
    "function viaNative(n) { for (var i = 0; i < n; ++i) plainAdd(i, 2); }\n"
    "function viaRunCommand(n) { for (var i = 0; i < n; ++i) runAdd(i, 2); }\n"
    "function viaRunCommandMethod(n) { for (var i = 0; i < n; ++i) Bench.runAdd(i, 2); }\n"
    "function viaRunExtensionMethod(n) { for (var i = 0; i < n; ++i) Bench.runExtension(i, 2); }\n"
    "function empty(n) { for (var i = 0; i < n; ++i) {} }\n";

// What a hand-written Duktape binding of the same addition does: read two ints, push the sum.
duk_ret_t PlainAdd(duk_context* context)
{
    duk_push_int(context, duk_get_int(context, 0) + duk_get_int(context, 1));
    return 1;
}

// The arguments of runAdd, made once per benchmark like the ones qdx-bench passes.
std::vector<std::shared_ptr<WeakValue>>* runAddArguments = nullptr;

// RunCommand of Sample.add(2, 3) alone, called from the script as a plain native function: no script
// value is read or converted, so against ScriptCallThroughHost it shows what the binding costs, and
// against plainAdd + qdx-bench's RunCommand/add(2,3) what the same library call costs amid the engine.
duk_ret_t RunAdd(duk_context* context)
{
    static const std::string moduleName = "SampleFeatureLibrary";
    static const std::string commandName = "add";
    // Static, because throwing into the engine unwinds past every destructor of this frame.
    static std::string failure;
    int sum = 0;
    try
    {
        const std::shared_ptr<WeakValue> result =
            QDXStrongModule::RunCommand(moduleName, commandName, *runAddArguments);
        sum = *static_cast<const int*>(result->GetData());
    }
    catch (const std::exception& error)
    {
        failure = error.what();
    }
    if (!failure.empty())
    {
        return duk_generic_error(context, "%s", failure.c_str());
    }
    duk_push_int(context, sum);
    return 1;
}

// The same through the entry a host finds once, with the result in place: the library's part of a host
// call amid the engine.
const QDXStrongModule* runModule = nullptr;
QDXStrongModule::ExtensionMap::const_iterator runEntry;

duk_ret_t RunExtension(duk_context* context)
{
    static std::string failure;
    QDXStrongModule::PlainResult result;
    try
    {
        runModule->RunExtensionWithPlainResult(runEntry, *runAddArguments, result);
    }
    catch (const std::exception& error)
    {
        failure = error.what();
    }
    if (!failure.empty())
    {
        return duk_generic_error(context, "%s", failure.c_str());
    }
    int sum = 0;
    std::memcpy(&sum, result.bytes, sizeof sum);
    duk_push_int(context, sum);
    return 1;
}

// Takes every byte and keeps none, so that a journalled call costs what the journal itself does.
class DiscardingStream : public std::ostream
{
public:
    DiscardingStream() : std::ostream(nullptr) { rdbuf(&_buffer); }

private:
    class Discard : public std::streambuf
    {
        int overflow(int character) override { return character; }
        std::streamsize xsputn(const char* /*bytes*/, std::streamsize count) override { return count; }
    };
    Discard _buffer;
};

void RunLoop(benchmark::State& state, const char* loop, bool journalled = false)
{
    std::vector<std::shared_ptr<WeakValue>> arguments{QDXCommandsNamespace::IntType::CreateWeakValue(2),
                                                      QDXCommandsNamespace::IntType::CreateWeakValue(3)};
    runAddArguments = &arguments;
    std::ostringstream out;
    std::ostringstream err;
    QDXHost::Host host(out, err);
    host.Start({&Sample::CreateSampleFeatureLibraryModule});
    runModule = &QDXStrongModule::GetByName("SampleFeatureLibrary");
    for (runEntry = runModule->ExtensionsBegin(); runEntry->first != "add"; ++runEntry)
    {
    }
    duk_context* context = host.Engine().Context();
    duk_push_c_function(context, &PlainAdd, 2);
    duk_put_global_string(context, "plainAdd");
    duk_push_c_function(context, &RunAdd, 2);
    duk_put_global_string(context, "runAdd");
    // The same function reached as a namespace function is: a property of an object, any number of
    // arguments.
    duk_push_object(context);
    duk_push_c_function(context, &RunAdd, DUK_VARARGS);
    duk_put_prop_string(context, -2, "runAdd");
    duk_push_c_function(context, &RunExtension, DUK_VARARGS);
    duk_put_prop_string(context, -2, "runExtension");
    duk_put_global_string(context, "Bench");
    QDXHost::ScriptFailure failure;
    if (!host.Engine().Evaluate(Loops, "bench.js", failure))
    {
        throw std::runtime_error(QDXHost::ScriptEngine::FormatFailure(failure));
    }
    if (journalled)
    {
        QDXHost::Journal::Start(std::make_unique<DiscardingStream>(), host.Binding(), host.Namespace());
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
    QDXHost::Journal::Stop();
    state.counters["per call"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * CallsPerIteration,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

/// Sample.add(i, 2) from a script: values to weak values, RunCommand, the result back to the script.
void ScriptCallThroughHost(benchmark::State& state)
{
    RunLoop(state, "viaHost");
}

/// The same with a journal of every call, written to a stream that discards it.
void ScriptCallThroughHostJournalled(benchmark::State& state)
{
    RunLoop(state, "viaHost", true);
}

/// plainAdd(i, 2) from a script: a Duktape native function that adds two ints.
void ScriptCallToPlainNative(benchmark::State& state)
{
    RunLoop(state, "viaNative");
}

/// runAdd(i, 2) from a script: a Duktape native function that runs RunCommand of Sample.add(2, 3).
void ScriptCallToRunCommand(benchmark::State& state)
{
    RunLoop(state, "viaRunCommand");
}

/// Bench.runAdd(i, 2) from a script: the same, called as a method that takes any number of arguments, as
/// Sample.add is, so that against ScriptCallThroughHost only the binding's own work differs.
void ScriptCallToRunCommandAsMethod(benchmark::State& state)
{
    RunLoop(state, "viaRunCommandMethod");
}

void ScriptCallToRunExtensionAsMethod(benchmark::State& state)
{
    RunLoop(state, "viaRunExtensionMethod");
}

/// The script loop alone, to subtract from both.
void ScriptLoopAlone(benchmark::State& state)
{
    RunLoop(state, "empty");
}

} // namespace

BENCHMARK(ScriptCallThroughHost);
BENCHMARK(ScriptCallThroughHostJournalled);
BENCHMARK(ScriptCallToPlainNative);
BENCHMARK(ScriptCallToRunCommand);
BENCHMARK(ScriptCallToRunCommandAsMethod);
BENCHMARK(ScriptCallToRunExtensionAsMethod);
BENCHMARK(ScriptLoopAlone);
