// MatchPhasesBench.cpp - Matching and setting, and copying outputs back, for the three-signature and
// options-object round trips: the part of those calls beyond Phase/1 and Phase/3 of add.
#include "BenchCommands.h"
#include "PhaseLoops.h"
#include "SphereType.h"
#include "TessellateCommand.h"

#include "CommandOptionsConstructor_QDX.h"
#include "StandardTypes_QDX.h"
#include "StrongTypeBase_QDX.h"
#include "WeakValue_QDX.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{

using QDXBench::Arguments;

// The arguments of RunCommand/tessellate(sphere,options): a sphere and an options object with its
// tolerance set, as a script keeps one.
class TessellateArguments
{
    // First, as the arguments are made from it.
    CommandOptionsConstructor _companion;

public:
    TessellateArguments()
        : _companion(std::make_shared<Sample::TessellateCommand>()), arguments{
                                                                         CreateWeakValue(Sample::Sphere{2.0}),
                                                                         OptionsOf(_companion)}
    {
    }

    Arguments arguments;

private:
    static std::shared_ptr<WeakValue> OptionsOf(CommandOptionsConstructor& companion)
    {
        companion.InitializeFrom({});
        companion.Run(nullptr);
        const std::shared_ptr<WeakValue> options = companion.GetWeakReturnValue();
        QDXCommandsNamespace::StrongTypeBase::SetPropertyValue(options->GetData(), options->GetRootName(),
                                                               "tolerance", CreateWeakValue(0.01));
        return options;
    }
};

// Three signatures of one, two and three ints: three arguments fit only the last.
void BM_MatchThreeSignatures(benchmark::State& state)
{
    QDXBench::PlaceCommand command;
    QDXBench::MatchRepeatedly(state, command, {CreateWeakValue(1), CreateWeakValue(2), CreateWeakValue(3)});
}
BENCHMARK(BM_MatchThreeSignatures)->Name("Phase/1_match_and_set_three_signatures");

// The options object's three optional values, then the sphere against the one signature.
void BM_MatchOptions(benchmark::State& state)
{
    const TessellateArguments call;
    Sample::TessellateCommand command;
    QDXBench::MatchRepeatedly(state, command, call.arguments);
}
BENCHMARK(BM_MatchOptions)->Name("Phase/1_match_and_set_options");

// The output copied back into the options object.
void BM_CopyOutOptions(benchmark::State& state)
{
    TessellateArguments call;
    Sample::TessellateCommand command;
    QDXBench::CopyOutRepeatedly(state, command, call.arguments);
}
BENCHMARK(BM_CopyOutOptions)->Name("Phase/3_copy_out_options");

} // namespace
