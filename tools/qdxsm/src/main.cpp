// main.cpp - qdxsm: runs script files on SpiderMonkey against the module trees linked into the host.
#include "HostMain.h"
#include "InterruptTimeLimit.h"
#include "SpiderMonkeyHost.h"

#include <jsapi.h>

#include <memory>
#include <string>

int main(int argc, char** argv)
{
    using namespace QDXSpiderMonkey;
    const std::string version = std::string(QDXHOST_VERSION) + " (" + JS_GetImplementationVersion() + ")";
    return QDXHost::RunHostCommandLine<SpiderMonkeyHost, InterruptTimeLimit>(
        argc, argv, QDXHost::HostProgram::This, version,
        [](SpiderMonkeyHost& host, const QDXHost::CommandLine& line) {
            return std::make_unique<InterruptTimeLimit>(host.Engine().Context(), line.timeoutSeconds,
                                                        line.timeout);
        });
}
