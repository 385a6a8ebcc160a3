// SecondLibrary.cpp - Another shared library's command of the same struct.
#include "CommandDefinition_QDX.h"
#include "Hedge.h"

QDX_COMMAND(Hedge, "prune", L"Prunes the hedge.").Input<&Hedge::height>("height", L"How low.");

std::string SecondLibraryCommandName()
{
    return QDXCommandsNamespace::DefinedCommand<Hedge>().GetName();
}
