// StagedAddCommand.h - The sample's add command built up registration by registration.
#pragma once

#include "CommandBase_QDX.h"
#include "StandardTypes_QDX.h"

#include <cstdint>
#include <utility>

namespace QDXBench
{

/// How far the constructor gets; each stage adds its registrations to the previous ones.
enum class AddStage
{
    Object,      // a command object and its reflection record, nothing registered
    Name,        // + name and description
    Properties,  // + the two int properties
    ReturnValue, // + the int return value
    Signature    // + the signature (a, b): the whole add command
};

/// Sample.add constructed only up to Stage, with its realistic texts or with empty ones, so that the
/// allocations of a construction can be told apart by their source.
template <AddStage Stage, bool WithTexts> class StagedAddCommand : public CommandBase
{
public:
    StagedAddCommand()
    {
        using QDXCommandsNamespace::IntType;
        if constexpr (Stage >= AddStage::Name)
        {
            RegisterCommandInfo("add", Text(L"Adds two integers and returns their sum."));
        }
        if constexpr (Stage >= AddStage::Properties)
        {
            RegisterProperty<int, IntType>("a", Text(L"The first addend."), EMPTY_DETAILED_DESCRIPTION, In,
                                           Required, &SetA, &GetA, nullptr, nullptr);
            RegisterProperty<int, IntType>("b", Text(L"The second addend."), EMPTY_DETAILED_DESCRIPTION, In,
                                           Required, &SetB, &GetB, nullptr, nullptr);
        }
        if constexpr (Stage >= AddStage::ReturnValue)
        {
            RegisterReturnValue<int, IntType>(Text(L"The sum of both addends."), EMPTY_DETAILED_DESCRIPTION,
                                              &SetSum, &GetSum, nullptr, nullptr);
        }
        if constexpr (Stage >= AddStage::Signature)
        {
            ArgumentList signature;
            signature.AddArgument("a");
            signature.AddArgument("b");
            RegisterArgList(std::move(signature), nullptr);
        }
    }

private:
    static const wchar_t* Text(const wchar_t* text) { return WithTexts ? text : L""; }
    static StagedAddCommand& Of(CommandBase* command) { return *static_cast<StagedAddCommand*>(command); }
    static const StagedAddCommand& Of(const CommandBase* command)
    {
        return *static_cast<const StagedAddCommand*>(command);
    }
    static void SetA(CommandBase* command, const int& value) { Of(command)._a = value; }
    static int GetA(const CommandBase* command) { return Of(command)._a; }
    static void SetB(CommandBase* command, const int& value) { Of(command)._b = value; }
    static int GetB(const CommandBase* command) { return Of(command)._b; }
    static void SetSum(CommandBase* command, const int& value) { Of(command)._sum = value; }
    static int GetSum(const CommandBase* command) { return Of(command)._sum; }

    void RunImpl() override { _sum = _a + _b; }
    std::uint64_t SizeOfImpl() const override { return sizeof(StagedAddCommand); }

    int _a = 0;
    int _b = 0;
    int _sum = 0;
};

} // namespace QDXBench
