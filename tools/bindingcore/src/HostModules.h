// HostModules.h - The module trees of the host's own namespaces.
#pragma once

#include <memory>

class QDXStrongModule;

namespace QDXHost
{

/// "QDXHostApplication" (namespace App, with the sub-module "QDXHostColor", namespace Color). It also
/// brings the host's strong types and lets double properties accept integral numbers.
std::shared_ptr<QDXStrongModule> CreateApplicationModule();
/// "QDXHostView" (namespace View).
std::shared_ptr<QDXStrongModule> CreateViewModule();

} // namespace QDXHost
