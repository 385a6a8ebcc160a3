// ClassShapesBench.cpp - Constructions through a module of command classes of several shapes: flat, a
// registering base with 16 subclasses beside 16 unrelated classes, a constructor that reads its record,
// and a class one of whose objects handed out its properties for changing.
#include "AllocationCounter.h"

#include "CommandBase_QDX.h"
#include "QDXStrongModule_QDX.h"
#include "StandardTypes_QDX.h"
#include "WeakValue_QDX.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{

using Arguments = std::vector<std::shared_ptr<WeakValue>>;
using QDXBench::AllocationMeter;
using QDXCommandsNamespace::IntType;

constexpr int ClassCount = 16;

/// Two int inputs and an optional third, an int result, one signature: the shape of most commands, and
/// the registrations of the layered classes below made by one class.
template <int Number> class Flat : public CommandBase
{
public:
    Flat()
    {
        RegisterCommandInfo(Name(), L"Adds two numbers and a third.");
        RegisterMember<&Flat::_a>("a", L"The first number.", In, Required);
        RegisterMember<&Flat::_b>("b", L"The second number.", In, Required);
        RegisterReturnMember<&Flat::_sum>(L"The sum.");
        RegisterMember<&Flat::_c>("c", L"The third number.", In, Optional);
        RegisterArgList(ArgumentList{"a", "b", "c"}, nullptr);
    }
    static const char* Name()
    {
        static const std::string name = "flat" + std::to_string(Number);
        return name.c_str();
    }

private:
    void RunImpl() override { _sum = _a + _b + _c; }
    std::uint64_t SizeOfImpl() const override { return sizeof(Flat); }

    int _a = 0;
    int _b = 0;
    int _c = 0;
    int _sum = 0;
};

/// The same registrations made by a base while its constructor runs; each subclass adds one property.
class LayeredBase : public CommandBase
{
protected:
    explicit LayeredBase(const char* name)
    {
        RegisterCommandInfo(name, L"Adds two numbers and a third.");
        RegisterMember<&LayeredBase::_a>("a", L"The first number.", In, Required);
        RegisterMember<&LayeredBase::_b>("b", L"The second number.", In, Required);
        RegisterReturnMember<&LayeredBase::_sum>(L"The sum.");
    }
    int _a = 0;
    int _b = 0;
    int _sum = 0;

private:
    std::uint64_t SizeOfImpl() const override { return sizeof(LayeredBase); }
};

template <int Number> class Layered : public LayeredBase
{
public:
    Layered() : LayeredBase(Name())
    {
        RegisterMember<&Layered::_c>("c", L"The third number.", In, Optional);
        RegisterArgList(ArgumentList{"a", "b", "c"}, nullptr);
    }
    static const char* Name()
    {
        static const std::string name = "leaf" + std::to_string(Number);
        return name.c_str();
    }

private:
    void RunImpl() override { _sum = _a + _b + _c; }
    int _c = 0;
};

/// Reads its name between two registrations, as a constructor that logs might.
class Reading : public CommandBase
{
public:
    Reading()
    {
        RegisterCommandInfo("reading", L"Adds two numbers.");
        RegisterMember<&Reading::_a>("a", L"The first number.", In, Required);
        benchmark::DoNotOptimize(GetName().size());
        RegisterMember<&Reading::_b>("b", L"The second number.", In, Required);
        RegisterReturnMember<&Reading::_sum>(L"The sum.");
        RegisterArgList(ArgumentList{"a", "b"}, nullptr);
    }

private:
    void RunImpl() override { _sum = _a + _b; }
    std::uint64_t SizeOfImpl() const override { return sizeof(Reading); }

    int _a = 0;
    int _b = 0;
    int _sum = 0;
};

template <class C> std::shared_ptr<CommandBase> Create()
{
    return std::make_shared<C>();
}

template <template <int> class C, int... Numbers>
void RegisterEach(QDXStrongModule& module, std::integer_sequence<int, Numbers...>)
{
    (module.Register(C<Numbers>(), &Create<C<Numbers>>), ...);
}

void InitializeShapes(QDXStrongModule& module)
{
    RegisterEach<Flat>(module, std::make_integer_sequence<int, ClassCount>());
    RegisterEach<Layered>(module, std::make_integer_sequence<int, ClassCount>());
    module.Register(Reading(), &Create<Reading>);
}

template <template <int> class C, int... Numbers>
std::array<std::string, ClassCount> NamesOf(std::integer_sequence<int, Numbers...>)
{
    return {C<Numbers>::Name()...};
}

/// The module, alive for one benchmark run.
class ShapesModule
{
public:
    ShapesModule() { _module.Initialize(); }
    QDXStrongModule& Get() { return _module; }

private:
    QDXStrongModule _module{"QDXShapes", L"Command classes of several shapes.", "Shapes", &InitializeShapes,
                            nullptr};
};

// One construction per iteration, through the module, cycling through the names, each matched and set
// from two arguments: what the first half of a script call costs.
void ConstructCycling(benchmark::State& state, QDXStrongModule& module, const std::vector<std::string>& names)
{
    const Arguments arguments{IntType::CreateWeakValue(2), IntType::CreateWeakValue(3)};
    for (const std::string& name : names)
    {
        module.ConstructCommand(name)->InitializeFrom(arguments); // warm
    }
    std::size_t next = 0;
    AllocationMeter meter;
    for (auto _ : state)
    {
        std::shared_ptr<CommandBase> command = module.ConstructCommand(names[next]);
        command->InitializeFrom(arguments);
        benchmark::DoNotOptimize(command.get());
        next = next + 1 == names.size() ? 0 : next + 1;
    }
    meter.Report(state);
}

template <std::size_t Count> std::vector<std::string> First(const std::array<std::string, ClassCount>& names)
{
    return std::vector<std::string>(names.begin(), names.begin() + Count);
}

const auto FlatNames = [] { return NamesOf<Flat>(std::make_integer_sequence<int, ClassCount>()); };
const auto LayeredNames = [] { return NamesOf<Layered>(std::make_integer_sequence<int, ClassCount>()); };

void BM_Flat(benchmark::State& state)
{
    ShapesModule module;
    ConstructCycling(state, module.Get(), First<1>(FlatNames()));
}
BENCHMARK(BM_Flat)->Name("Shapes/flat");

void BM_UnrelatedClasses(benchmark::State& state)
{
    ShapesModule module;
    ConstructCycling(state, module.Get(), First<ClassCount>(FlatNames()));
}
BENCHMARK(BM_UnrelatedClasses)->Name("Shapes/16_unrelated_classes");

void BM_LoneSubclass(benchmark::State& state)
{
    ShapesModule module;
    ConstructCycling(state, module.Get(), First<1>(LayeredNames()));
}
BENCHMARK(BM_LoneSubclass)->Name("Shapes/one_subclass_of_a_registering_base");

void BM_Subclasses(benchmark::State& state)
{
    ShapesModule module;
    ConstructCycling(state, module.Get(), First<ClassCount>(LayeredNames()));
}
BENCHMARK(BM_Subclasses)->Name("Shapes/16_subclasses_of_a_registering_base");

void BM_ReadingConstructor(benchmark::State& state)
{
    ShapesModule module;
    ConstructCycling(state, module.Get(), {"reading"});
}
BENCHMARK(BM_ReadingConstructor)->Name("Shapes/constructor_reads_its_record");

// One object of the class handed out its properties for changing before the loop: the constructions
// that follow are not affected.
void BM_AfterMutableProperties(benchmark::State& state)
{
    ShapesModule module;
    const std::vector<std::string> names = First<1>(FlatNames());
    std::shared_ptr<CommandBase> detached = module.Get().ConstructCommand(names.front());
    benchmark::DoNotOptimize(&detached->GetReflectionInfo().GetProperties());
    detached->InitializeFrom({IntType::CreateWeakValue(2), IntType::CreateWeakValue(3)});
    ConstructCycling(state, module.Get(), names);
}
BENCHMARK(BM_AfterMutableProperties)->Name("Shapes/construction_after_GetProperties");

// The object that handed out its properties for changing, matched and set again and again.
void BM_MatchAfterMutableProperties(benchmark::State& state)
{
    ShapesModule module;
    std::shared_ptr<CommandBase> command = module.Get().ConstructCommand(First<1>(FlatNames()).front());
    benchmark::DoNotOptimize(&command->GetReflectionInfo().GetProperties());
    const Arguments arguments{IntType::CreateWeakValue(2), IntType::CreateWeakValue(3)};
    command->InitializeFrom(arguments);
    AllocationMeter meter;
    for (auto _ : state)
    {
        command->InitializeFrom(arguments);
    }
    meter.Report(state);
}
BENCHMARK(BM_MatchAfterMutableProperties)->Name("Shapes/InitializeFrom_after_GetProperties");

} // namespace
