// BenchCommands.h - Commands that exist only for the benchmarks.
#pragma once

#include "CommandBase_QDX.h"

#include <cstdint>
#include <string>

namespace QDXBench
{

/// "place": three signatures of one, two and three int arguments, and an int return value.
class PlaceCommand : public CommandBase
{
public:
    PlaceCommand();

private:
    void RunImpl() override;
    std::uint64_t SizeOfImpl() const override { return sizeof(PlaceCommand); }

    int _column = 0;
    int _row = 0;
    int _layer = 0;
    int _index = 0;
};

/// An int property "mode" with the enumeration modeValues (Fast, Exact, Draft), under any name.
class NamedEnumCommand : public CommandBase
{
public:
    explicit NamedEnumCommand(const std::string& name = "enumerated");

private:
    void RunImpl() override {}
    std::uint64_t SizeOfImpl() const override { return sizeof(NamedEnumCommand); }

    int _mode = 0;
};

} // namespace QDXBench
