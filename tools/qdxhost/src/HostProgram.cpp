// HostProgram.cpp - The name the host's messages begin with.
#include "HostProgram.h"

namespace QDXHost
{
namespace
{

std::string& Name()
{
    static std::string name = "qdxhost";
    return name;
}

} // namespace

const std::string& ProgramName()
{
    return Name();
}

void SetProgramName(const std::string& name)
{
    Name() = name;
}

} // namespace QDXHost
