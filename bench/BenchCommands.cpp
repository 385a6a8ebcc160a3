// BenchCommands.cpp - Commands that exist only for the benchmarks.
#include "BenchCommands.h"

#include "MemberAccessors.h"
#include "StandardTypes_QDX.h"

using QDXCommandsNamespace::IntType;
using Sample::MemberAccessors;

QDXBench::PlaceCommand::PlaceCommand()
{
    using Column = MemberAccessors<PlaceCommand, int, &PlaceCommand::_column>;
    using Row = MemberAccessors<PlaceCommand, int, &PlaceCommand::_row>;
    using Layer = MemberAccessors<PlaceCommand, int, &PlaceCommand::_layer>;
    using Index = MemberAccessors<PlaceCommand, int, &PlaceCommand::_index>;

    RegisterCommandInfo("place", L"Returns the linear index of a column, of a cell or of a voxel in a grid.");
    RegisterProperty<int, IntType>("column", L"The column, counted from zero.", EMPTY_DETAILED_DESCRIPTION,
                                   In, Required, &Column::Set, &Column::Get, &Column::SetByValue,
                                   &Column::GetByValue);
    RegisterProperty<int, IntType>("row", L"The row, counted from zero.", EMPTY_DETAILED_DESCRIPTION, In,
                                   Required, &Row::Set, &Row::Get, &Row::SetByValue, &Row::GetByValue);
    RegisterProperty<int, IntType>("layer", L"The layer, counted from zero.", EMPTY_DETAILED_DESCRIPTION, In,
                                   Required, &Layer::Set, &Layer::Get, &Layer::SetByValue,
                                   &Layer::GetByValue);
    RegisterReturnValue<int, IntType>(L"The index in a grid of 100 by 100 by 100.",
                                      EMPTY_DETAILED_DESCRIPTION, &Index::Set, &Index::Get,
                                      &Index::SetByValue, &Index::GetByValue);
    ArgumentList signature;
    for (const char* name : {"column", "row", "layer"})
    {
        signature.AddArgument(name);
        RegisterArgList(signature, nullptr);
    }
}

void QDXBench::PlaceCommand::RunImpl()
{
    _index = _column + 100 * (_row + 100 * _layer);
}

QDXBench::NamedEnumCommand::NamedEnumCommand(const std::string& name)
{
    using Mode = MemberAccessors<NamedEnumCommand, int, &NamedEnumCommand::_mode>;

    RegisterCommandInfo(name, L"Switches the way a computation trades speed for accuracy.");
    RegisterProperty<int, IntType>("mode", L"How to compute: one of modeValues.", EMPTY_DETAILED_DESCRIPTION,
                                   In, Required, &Mode::Set, &Mode::Get, &Mode::SetByValue,
                                   &Mode::GetByValue);
    EnumInfo modes;
    modes.AddValue("Fast", 0);
    modes.AddValue("Exact", 1);
    modes.AddValue("Draft", 2);
    RegisterEnumeratedPropertyValues("mode", modes);
    RegisterArgList(ArgumentList{"mode"}, nullptr);
}
