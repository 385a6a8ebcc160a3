// FirstDefinition.cpp - One of two definitions of the command of one struct.
#include "CommandDefinition_QDX.h"
#include "Sweep.h"

QDX_COMMAND(Sweep, "sweep", L"Sweeps the path.");

int main()
{
    return static_cast<int>(QDXCommandsNamespace::DefinedCommand<Sweep>::GetDefinition().GetName().size());
}
