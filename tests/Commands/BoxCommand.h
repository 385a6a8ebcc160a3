// BoxCommand.h - A command with optional properties, for the options-object tests.
#pragma once

#include "CommandBase_QDX.h"
#include "StandardTypes_QDX.h"

#include <cstdint>
#include <string>

namespace QDXTesting
{

/// The command "box" with
///   width (double, InOut, Optional), depth (int, In, Optional), count (int, In, Required),
///   volume (double, Out, Optional), label (WString, In, Required, in no signature),
/// one signature (count). The body computes volume = width * depth * count and widens width by one.
class BoxCommand : public CommandBase
{
public:
    BoxCommand() { RegisterReflectionInfo(); }

    double width = 1.0;
    int depth = 1;
    int count = 1;
    double volume = 0.0;
    std::wstring label = L"box";
    int runs = 0;

private:
    static BoxCommand& Of(CommandBase* command) { return *static_cast<BoxCommand*>(command); }
    static const BoxCommand& Of(const CommandBase* command)
    {
        return *static_cast<const BoxCommand*>(command);
    }

    void RegisterReflectionInfo()
    {
        using namespace QDXCommandsNamespace;
        RegisterCommandInfo("box", L"Measures a box.");
        RegisterProperty<double, DoubleType>(
            "width", L"Width of the box", EMPTY_DETAILED_DESCRIPTION, InOut, Optional,
            [](CommandBase* c, const double& v) { Of(c).width = v; },
            [](const CommandBase* c) { return Of(c).width; }, nullptr, nullptr);
        RegisterProperty<int, IntType>(
            "depth", L"Depth of the box", EMPTY_DETAILED_DESCRIPTION, In, Optional,
            [](CommandBase* c, const int& v) { Of(c).depth = v; },
            [](const CommandBase* c) { return Of(c).depth; }, nullptr, nullptr);
        RegisterProperty<int, IntType>(
            "count", L"How many boxes", EMPTY_DETAILED_DESCRIPTION, In, Required,
            [](CommandBase* c, const int& v) { Of(c).count = v; },
            [](const CommandBase* c) { return Of(c).count; }, nullptr, nullptr);
        RegisterProperty<double, DoubleType>(
            "volume", L"Volume of all boxes", EMPTY_DETAILED_DESCRIPTION, Out, Optional,
            [](CommandBase* c, const double& v) { Of(c).volume = v; },
            [](const CommandBase* c) { return Of(c).volume; }, nullptr, nullptr);
        RegisterProperty<std::wstring, WStringType>(
            "label", L"Name on the box", EMPTY_DETAILED_DESCRIPTION, In, Required,
            [](CommandBase* c, const std::wstring& v) { Of(c).label = v; },
            [](const CommandBase* c) { return Of(c).label; }, nullptr, nullptr);
        ArgumentList signature;
        signature.AddArgument("count");
        RegisterArgList(signature, nullptr);
    }

    void RunImpl() override
    {
        ++runs;
        volume = width * depth * count;
        width += 1.0;
    }

    std::uint64_t SizeOfImpl() const override { return sizeof(BoxCommand); }
};

} // namespace QDXTesting
