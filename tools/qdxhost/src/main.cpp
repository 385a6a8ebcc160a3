// main.cpp - qdxhost: runs script files against the module trees linked into the host.
#include "Host.h"
#include "HostMain.h"
#include "TimeLimit.h"

#include <duktape.h>

#include <memory>
#include <string>

int main(int argc, char** argv)
{
    using namespace QDXHost;
    const std::string version =
        std::string(QDXHOST_VERSION) + " (Duktape " + std::to_string(DUK_VERSION / 10000) + "." +
        std::to_string(DUK_VERSION / 100 % 100) + "." + std::to_string(DUK_VERSION % 100) + ")";
    return RunHostCommandLine<Host, TimeLimit>(
        argc, argv, HostProgram::This, version,
        [](Host& /*host*/, const CommandLine& line)
        { return std::make_unique<TimeLimit>(line.timeoutSeconds, line.timeout); });
}
