// SecondDefinition.cpp - The other definition, which another module of the program makes.
#include "CommandDefinition_QDX.h"
#include "Sweep.h"

QDX_COMMAND(Sweep, "brush", L"Brushes the path.");
