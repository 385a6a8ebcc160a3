// RttrReferenceBench.cpp - The closest RTTR analogue of a script call: create by type name, set two
// properties by name, invoke a method by name and read its result.
#include "AllocationCounter.h"

#include <rttr/registration>
#include <rttr/type>

#include <benchmark/benchmark.h>

namespace
{

struct RttrAdder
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
}

namespace
{

void BM_RttrCreateSetInvoke(benchmark::State& state)
{
    QDXBench::AllocationMeter meter;
    for (auto _ : state)
    {
        const rttr::type type = rttr::type::get_by_name("RttrAdder");
        rttr::variant object = type.create();
        type.get_property("a").set_value(object, 2);
        type.get_property("b").set_value(object, 3);
        const rttr::variant result = type.get_method("Sum").invoke(object);
        benchmark::DoNotOptimize(result.to_int());
    }
    meter.Report(state);
}
BENCHMARK(BM_RttrCreateSetInvoke);

} // namespace
