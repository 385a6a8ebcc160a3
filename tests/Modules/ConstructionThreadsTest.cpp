// ConstructionThreadsTest.cpp - Commands constructed on other threads while the host thread runs script
// calls; the ThreadSanitizer build runs it to show that they share nothing unguarded.
#include "ModuleFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace
{

using namespace ModulesTest;
using QDXCommandsNamespace::IntType;

// Runs a small adding command on the host thread while two other threads construct commands of the
// same class, one directly and one through the module. The workers initialize their commands and
// read a value back; calls by name stay on the host thread. Each thread counts its correct rounds
// in a counter of its own, so the counters need no lock, and the test compares them after both
// joins.
class SumCommand : public CommandBase
{
public:
    SumCommand()
    {
        RegisterCommandInfo("sum", L"Adds two numbers.");
        RegisterMember<&SumCommand::_a>("a", L"The first number.", In, Required);
        RegisterMember<&SumCommand::_b>("b", L"The second number.", In, Required);
        RegisterReturnMember<&SumCommand::_sum>(L"The sum.");
        RegisterArgList(ArgumentList{"a", "b"}, nullptr);
    }

private:
    void RunImpl() override { _sum = _a + _b; }
    std::uint64_t SizeOfImpl() const override { return sizeof(SumCommand); }

    int _a = 0;
    int _b = 0;
    int _sum = 0;
};

void InitializeSum(QDXStrongModule& module)
{
    module.Register(SumCommand(), &Create<SumCommand>);
}

constexpr int Rounds = 200;

// Constructs commands of the module's class, directly or through the module, as a worker preparing
// commands might, and counts the records that read back what was set.
void Construct(const QDXStrongModule& module, bool throughModule, int& right)
{
    for (int round = 0; round < Rounds; ++round)
    {
        const std::shared_ptr<CommandBase> command =
            throughModule ? module.ConstructCommand("sum") : std::make_shared<SumCommand>();
        // Arguments go by position in the order of the registered list, so a receives the round
        // and b receives 1.
        command->InitializeFrom({IntType::CreateWeakValue(round), IntType::CreateWeakValue(1)});
        std::shared_ptr<WeakValue> value;
        command->GetReflectionInfo().GetPropertyValue("a", value);
        // No round is negative, so a read that leaves this value untouched cannot count as right.
        int a = -1;
        right += IntType::Extract(*value, a) && a == round && command->GetName() == "sum" ? 1 : 0;
    }
}

TEST(ConstructionThreads, CommandsBuiltOnOtherThreadsWhileTheHostThreadRunsCallsAreRight)
{
    const ModuleStateCheck check;
    QDXStrongModule module("ModulesTestRoot", L"", "", &InitializeSum, nullptr);
    module.Initialize();
    int firstRight = 0;
    int secondRight = 0;
    // std::thread copies its arguments, so the module and the counter are passed through reference
    // wrappers. Both must outlive the thread, which the joins below ensure.
    std::thread first(Construct, std::cref(module), false, std::ref(firstRight));
    std::thread second(Construct, std::cref(module), true, std::ref(secondRight));
    int hostRight = 0;
    for (int round = 0; round < Rounds; ++round)
    {
        std::vector<std::shared_ptr<WeakValue>> arguments{IntType::CreateWeakValue(round),
                                                          IntType::CreateWeakValue(2)};
        int sum = 0;
        // A round counts only when a result can be extracted and is the right sum, for example 7 +
        // 2 = 9 in round 7.
        hostRight +=
            IntType::Extract(*QDXStrongModule::RunCommand("ModulesTestRoot", "sum", arguments), sum) &&
                    sum == round + 2
                ? 1
                : 0;
    }
    // Both joins must come before the counters are read and before the module leaves scope, as the
    // workers use them until they end.
    first.join();
    second.join();
    EXPECT_EQ(hostRight, Rounds);
    EXPECT_EQ(firstRight, Rounds);
    EXPECT_EQ(secondRight, Rounds);
}

} // namespace
