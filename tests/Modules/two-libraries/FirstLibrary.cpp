// FirstLibrary.cpp - One shared library's command of Hedge.
#include "CommandDefinition_QDX.h"
#include "Hedge.h"

QDX_COMMAND(Hedge, "trim", L"Trims the hedge.").Input<&Hedge::height>("height", L"How high.");

std::string FirstLibraryCommandName()
{
    return QDXCommandsNamespace::DefinedCommand<Hedge>().GetName();
}
