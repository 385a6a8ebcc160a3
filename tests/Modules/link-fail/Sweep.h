// Sweep.h - A command struct that two files define a command of: the program must not link.
#pragma once

struct Sweep
{
    void operator()() const {}
};
