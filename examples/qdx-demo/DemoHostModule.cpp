// DemoHostModule.cpp - The demo host's own module: the commands a host gives every script.
#include "DemoHostModule.h"

#include "ExpectFailureCommand.h"
#include "QDXStrongModule_QDX.h"

namespace
{

std::shared_ptr<CommandBase> ConstructExpectFailure()
{
    return std::make_shared<QDXDemo::ExpectFailureCommand>();
}

void InitializeHost(QDXStrongModule& module)
{
    module.Register(QDXDemo::ExpectFailureCommand(), &ConstructExpectFailure);
}

} // namespace

std::shared_ptr<QDXStrongModule> QDXDemo::CreateDemoHostModule()
{
    return std::make_shared<QDXStrongModule>("QDXDemoHost", L"Commands of the demo host.", "App",
                                             &InitializeHost, nullptr);
}
