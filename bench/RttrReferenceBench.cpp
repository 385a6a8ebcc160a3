// RttrReferenceBench.cpp - The closest RTTR analogue of a script call: create by type name, set two
// properties by name, invoke a method by name and read its result.
#include "AllocationCounter.h"

#include <rttr/registration>
#include <rttr/type>

#include <benchmark/benchmark.h>

#include <string>

namespace
{

struct RttrAdder
{
    int a = 0;
    int b = 0;
    int Sum() const { return a + b; }
};

// The same, created on the heap behind a shared pointer, as the library creates its commands.
struct RttrHeapAdder
{
    int a = 0;
    int b = 0;
    int Sum() const { return a + b; }
};

} // namespace

RTTR_REGISTRATION
{
    rttr::registration::class_<RttrAdder>("RttrAdder")
        .constructor<>()(rttr::policy::ctor::as_object)
        .property("a", &RttrAdder::a)
        .property("b", &RttrAdder::b)
        .method("Sum", &RttrAdder::Sum);
    rttr::registration::class_<RttrHeapAdder>("RttrHeapAdder")
        .constructor<>()(rttr::policy::ctor::as_std_shared_ptr)
        .property("a", &RttrHeapAdder::a)
        .property("b", &RttrHeapAdder::b)
        .method("Sum", &RttrHeapAdder::Sum);
}

namespace
{

// Type looked up by name, object created, two properties set and a method invoked by name.
void RttrCreateSetInvoke(benchmark::State& state, const char* typeName)
{
    const std::string name = typeName;
    QDXBench::AllocationMeter meter;
    for (auto _ : state)
    {
        const rttr::type type = rttr::type::get_by_name(name);
        rttr::variant object = type.create();
        type.get_property("a").set_value(object, 2);
        type.get_property("b").set_value(object, 3);
        const rttr::variant result = type.get_method("Sum").invoke(object);
        benchmark::DoNotOptimize(result.to_int());
    }
    meter.Report(state);
}

void BM_RttrObject(benchmark::State& state)
{
    RttrCreateSetInvoke(state, "RttrAdder");
}
BENCHMARK(BM_RttrObject)->Name("Reference/rttr_create_set_invoke_object");

void BM_RttrSharedPointer(benchmark::State& state)
{
    RttrCreateSetInvoke(state, "RttrHeapAdder");
}
BENCHMARK(BM_RttrSharedPointer)->Name("Reference/rttr_create_set_invoke_shared_ptr");

} // namespace
