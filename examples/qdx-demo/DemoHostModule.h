// DemoHostModule.h - The demo host's own module: the commands a host gives every script.
#pragma once

#include <memory>

class QDXStrongModule;

namespace QDXDemo
{

/// The module "QDXDemoHost" (script namespace App) with App.expectFailure.
std::shared_ptr<QDXStrongModule> CreateDemoHostModule();

} // namespace QDXDemo
