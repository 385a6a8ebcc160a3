// CommandBaseSampleTest.cpp - The sample command of the command base's documentation, compiled and run.
#include "CommandBase_QDX.h"

#include "StandardTypes_QDX.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

namespace
{

// Kept word for word as in CommandBase_QDX.h.
class Scale : public CommandBase
{
public:
    // Registration belongs in the constructor: Run throws std::logic_error for a command that has
    // no registered name.
    Scale() { RegisterReflectionInfo(); }

private:
    void RegisterReflectionInfo()
    {
        using QDXCommandsNamespace::DoubleType;
        RegisterCommandInfo("scale", L"Scales a length by a factor.");
        RegisterProperty<double, DoubleType>("factor", L"The factor.", EMPTY_DETAILED_DESCRIPTION, In,
                                             Required, &SetFactor, &GetFactor, nullptr, nullptr);
        RegisterReturnValue<double, DoubleType>(L"The scaled length.", EMPTY_DETAILED_DESCRIPTION, &SetResult,
                                                &GetResult, nullptr, nullptr);
        // The signature has the single name "factor", so the one value passed to InitializeFrom
        // goes to SetFactor.
        ArgumentList signature;
        signature.AddArgument("factor");
        RegisterArgList(std::move(signature), nullptr);
    }
    // The downcast is unchecked, so these accessors may be called with a Scale and nothing else.
    static Scale& Of(CommandBase* c) { return *static_cast<Scale*>(c); }
    static const Scale& Of(const CommandBase* c) { return *static_cast<const Scale*>(c); }
    static void SetFactor(CommandBase* c, const double& v) { Of(c)._factor = v; }
    static double GetFactor(const CommandBase* c) { return Of(c)._factor; }
    static void SetResult(CommandBase* c, const double& v) { Of(c)._result = v; }
    static double GetResult(const CommandBase* c) { return Of(c)._result; }
    void RunImpl() override { _result = 2.5 * _factor; }
    std::uint64_t SizeOfImpl() const override { return sizeof(Scale); }

    double _factor = 1.0;
    double _result = 0.0;
};

TEST(CommandBase, TheDocumentedSampleRuns)
{
    using QDXCommandsNamespace::DoubleType;
    Scale command;
    // The value 2.0 reaches _factor through SetFactor, RunImpl stores 2.5 * 2.0 = 5.0 in _result,
    // and GetWeakReturnValue reads that through GetResult. These numbers are exact in binary,
    // which is why the result can be compared with EXPECT_EQ.
    command.InitializeFrom({DoubleType::CreateWeakValue(2.0)});
    command.Run(nullptr);
    double result = 0.0;
    ASSERT_TRUE(DoubleType::Extract(*command.GetWeakReturnValue(), result));
    EXPECT_EQ(result, 5.0);
    EXPECT_EQ(command.GetName(), "scale");
    EXPECT_EQ(command.SizeOf(), sizeof(Scale));
}

} // namespace
