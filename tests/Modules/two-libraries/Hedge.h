// Hedge.h - A command struct of external linkage that two shared libraries each define a command of.
#pragma once

#include <string>

struct Hedge
{
    int height = 0;
    void operator()() const {}
};

/// The name of the command each library defined of the struct, as its own code sees it.
std::string FirstLibraryCommandName();
std::string SecondLibraryCommandName();
