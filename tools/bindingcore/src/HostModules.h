// HostModules.h - The module trees of the host's own namespaces.
#pragma once

#include <memory>

class QDXStrongModule;

namespace QDXHost
{

/// The host kit's namespaces that a host may leave out. App itself, with App.expectFailure, is always
/// there, and double properties always accept integral numbers.
struct HostModuleSelection
{
    /// View: rerender and describe.
    bool view = true;
    /// App's defaults and background colours, App.Color with its colour script, and the colour types.
    bool applicationDefaults = true;
};

/// "QDXHostApplication" (namespace App); with its defaults also the sub-module "QDXHostColor"
/// (namespace Color) and the host's strong types.
std::shared_ptr<QDXStrongModule> CreateApplicationModule(bool withDefaults = true);
/// "QDXHostView" (namespace View).
std::shared_ptr<QDXStrongModule> CreateViewModule();

} // namespace QDXHost
