// BenchCommands.cpp - Commands that exist only for the benchmarks.
#include "BenchCommands.h"

// Sets up two commands in their constructors by registering a name, members and argument lists.
// PlaceCommand adds one overload per argument and computes a linear index from its members when
// run; NamedEnumCommand ties three named values to an int property.
QDXBench::PlaceCommand::PlaceCommand()
{
    RegisterCommandInfo("place", L"Returns the linear index of a column, of a cell or of a voxel in a grid.");
    RegisterMember<&PlaceCommand::_column>("column", L"The column, counted from zero.", In, Required);
    RegisterMember<&PlaceCommand::_row>("row", L"The row, counted from zero.", In, Required);
    RegisterMember<&PlaceCommand::_layer>("layer", L"The layer, counted from zero.", In, Required);
    RegisterReturnMember<&PlaceCommand::_index>(L"The index in a grid of 100 by 100 by 100.");
    ArgumentList signature;
    for (const char* name : {"column", "row", "layer"})
    {
        // The same list grows and is registered on each pass: column, then column and row, then
        // all three.
        signature.AddArgument(name);
        RegisterArgList(signature, nullptr);
    }
}

void QDXBench::PlaceCommand::RunImpl()
{
    // Column 1, row 2, layer 3 gives 1 + 100 * (2 + 300) = 30201. Arguments a shorter signature
    // leaves out count as 0 in a new command.
    _index = _column + 100 * (_row + 100 * _layer);
}

QDXBench::NamedEnumCommand::NamedEnumCommand(const std::string& name)
{
    RegisterCommandInfo(name, L"Switches the way a computation trades speed for accuracy.");
    RegisterMember<&NamedEnumCommand::_mode>("mode", L"How to compute: one of modeValues.", In, Required);
    EnumInfo modes;
    modes.AddValue("Fast", 0);
    modes.AddValue("Exact", 1);
    modes.AddValue("Draft", 2);
    // The text "mode" must match the name the member was registered under.
    RegisterEnumeratedPropertyValues("mode", modes);
    RegisterArgList(ArgumentList{"mode"}, nullptr);
}
