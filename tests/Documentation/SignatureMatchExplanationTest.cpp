// SignatureMatchExplanationTest.cpp - Why the arguments of a call fit no signature of a command, or several.
#include "SignatureMatchExplanation_QDX.h"

#include "FixtureCommand.h"

#include "StandardTypes_QDX.h"
#include "WeakValue_QDX.h"

#include <gtest/gtest.h>

using QDXCommandsNamespace::DoubleType;
using QDXCommandsNamespace::IntType;
using QDXCommandsNamespace::WStringType;
using QDXTesting::FixtureCommand;

namespace
{

using Arguments = std::vector<std::shared_ptr<WeakValue>>;

// The fixture's signatures are (int count), (WString label, int count, [double scale],
// [{int or null} limit]) and ([double scale]).
std::wstring Explain(const Arguments& arguments)
{
    // Each call builds its own command, so no case sees state left by another, and the command
    // stays alive until the text has been built.
    FixtureCommand command;
    return ExplainSignatureMatch(command.GetReflectionInfo(), arguments, L"Sample.fixture");
}

} // namespace

TEST(SignatureMatchExplanation, NamesWhySignaturesDoNotFit)
{
    // Each expected text is a headline with the argument types, then one line per signature in
    // their listed order, each with a single reason. The number of arguments is judged before
    // their types: two texts against (int count) give "takes at most 1 argument, got 2", although
    // the first text is no int either. Bounds come from the optional parameters, so the second
    // signature takes 2 to 4 arguments. An empty pointer is printed as "nothing".
    const struct
    {
        const char* name;
        Arguments arguments;
        std::wstring expected;
    } cases[] = {
        {"a text",
         {WStringType::CreateWeakValue(L"x")},
         L"None of the 3 signatures of Sample.fixture fits the arguments (WString):\n"
         L"  Sample.fixture(int count): argument 1 (count) must be int, got WString\n"
         L"  Sample.fixture(WString label, int count, [double scale], [{int or null} limit]): needs at least "
         L"2 arguments, got 1\n"
         L"  Sample.fixture([double scale]): argument 1 (scale) must be double, got WString\n"},
        {"a misfit in second place",
         {WStringType::CreateWeakValue(L"x"), WStringType::CreateWeakValue(L"y")},
         L"None of the 3 signatures of Sample.fixture fits the arguments (WString, WString):\n"
         L"  Sample.fixture(int count): takes at most 1 argument, got 2\n"
         L"  Sample.fixture(WString label, int count, [double scale], [{int or null} limit]): argument 2 "
         L"(count) must be int, got WString\n"
         L"  Sample.fixture([double scale]): takes at most 1 argument, got 2\n"},
        {"five arguments and an empty pointer",
         {IntType::CreateWeakValue(1), nullptr, IntType::CreateWeakValue(1), IntType::CreateWeakValue(1),
          IntType::CreateWeakValue(1)},
         L"None of the 3 signatures of Sample.fixture fits the arguments (int, nothing, int, int, int):\n"
         L"  Sample.fixture(int count): takes at most 1 argument, got 5\n"
         L"  Sample.fixture(WString label, int count, [double scale], [{int or null} limit]): takes at most "
         L"4 arguments, got 5\n"
         L"  Sample.fixture([double scale]): takes at most 1 argument, got 5\n"},
    };
    for (const auto& item : cases)
    {
        EXPECT_EQ(Explain(item.arguments), item.expected) << "for " << item.name;
    }
}

// A text is also returned when a call is ambiguous, but it lists only the fitting signatures and
// gives no reasons. The signature that starts with a label is left out because one argument is
// below its minimum of 2.
TEST(SignatureMatchExplanation, NamesTheSignaturesThatFitTogether)
{
    // Undefined reads as 0 for an int and as 0.0 for a double, so it fits two signatures.
    EXPECT_EQ(Explain({WeakValue::CreateNullWeakValue()}),
              L"2 signatures of Sample.fixture fit the arguments (undefined):\n"
              L"  Sample.fixture(int count)\n"
              L"  Sample.fixture([double scale])\n");
}

TEST(SignatureMatchExplanation, IsEmptyWhenExactlyOneSignatureFits)
{
    // Each list leaves one candidate. The int 3 must not count as a double, or it would fit two
    // signatures. The empty list fits ([double scale]) because scale is optional, and the last
    // list fits the longest signature with its limit left out.
    const Arguments cases[] = {
        {IntType::CreateWeakValue(3)},
        {DoubleType::CreateWeakValue(2.5)},
        {},
        {WStringType::CreateWeakValue(L"x"), IntType::CreateWeakValue(2), DoubleType::CreateWeakValue(0.5)},
    };
    for (const Arguments& arguments : cases)
    {
        EXPECT_EQ(Explain(arguments), L"") << "for " << arguments.size() << " arguments";
    }
}

TEST(SignatureMatchExplanation, LeavesTheCommandAsItWas)
{
    FixtureCommand command;
    // The 9 passed below fits (int count), so a match that stored its argument would replace this
    // 5.
    command.count = 5;
    ExplainSignatureMatch(command.GetReflectionInfo(), {IntType::CreateWeakValue(9)}, L"fixture");
    EXPECT_EQ(command.count, 5);
}

namespace
{

// Registers a name and a description but no signature. RunImpl can stay empty because the test
// only reads the reflection info.
class WithoutSignatures : public CommandBase
{
public:
    WithoutSignatures() { RegisterCommandInfo("bare", L"A command no call can fit."); }

private:
    void RunImpl() override {}
};

} // namespace

TEST(SignatureMatchExplanation, SaysSoWhenThereIsNoSignature)
{
    WithoutSignatures command;
    // The fixture accepts an empty argument list, so this text comes from the lack of signatures
    // and not from the arguments.
    EXPECT_EQ(ExplainSignatureMatch(command.GetReflectionInfo(), {}, L"Sample.bare"),
              L"Sample.bare has no signatures, so no call of it can fit.\n");
}
