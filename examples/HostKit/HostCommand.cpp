// HostCommand.cpp - The base of the commands a host itself brings: properties bound to members.
#include "HostCommand.h"

#include <stdexcept>
#include <string>

void QDXHostKit::ThrowNoServices(const char* which)
{
    throw std::logic_error(std::string("The host has no ") + which + " services to offer.");
}
