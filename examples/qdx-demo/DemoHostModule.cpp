// DemoHostModule.cpp - The demo host's own module: the commands a host gives every script.
#include "DemoHostModule.h"

#include "ExpectFailureCommand.h"

#include "QDXStrongModule_QDX.h"

using QDXHostKit::ExpectFailureCommand;

namespace
{

void InitializeHost(QDXStrongModule& module)
{
    ExpectFailureCommand::Register(module, ExpectFailureCommand::Form::Message);
}

} // namespace

std::shared_ptr<QDXStrongModule> QDXDemo::CreateDemoHostModule()
{
    return std::make_shared<QDXStrongModule>("QDXDemoHost", L"Commands of the demo host.", "App",
                                             &InitializeHost, nullptr);
}
