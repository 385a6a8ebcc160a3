// TimeLimit.cpp - qdxhost --timeout: a script that runs too long is ended.
#include "TimeLimit.h"

#include "HostProgram.h"

#include <cstdio>
#include <cstdlib>

namespace QDXHost
{
namespace
{

[[noreturn]] void ExitMidRun()
{
    std::fflush(stdout);
    std::fprintf(stderr, "%s: %s\n", ProgramName().c_str(), TimeLimitWatch::Message().c_str());
    std::fflush(stderr);
    std::_Exit(TimeLimitWatch::ExitStatus);
}

} // namespace

TimeLimit::TimeLimit(double seconds, const std::string& text) : _watch(seconds, text, &ExitMidRun) {}

} // namespace QDXHost
