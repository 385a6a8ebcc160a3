// HostCommands.h - The commands of the host's own namespaces App, App.Color and View.
#pragma once

#include <memory>
#include <vector>

class CommandBase;

namespace QDXHost
{

using CommandFactory = std::shared_ptr<CommandBase> (*)();

/// App: the setters and getters of the application's defaults.
const std::vector<CommandFactory>& ApplicationCommands();
/// App.Color: createRGB.
const std::vector<CommandFactory>& ColorCommands();
/// View: rerender and describe.
const std::vector<CommandFactory>& ViewCommands();

} // namespace QDXHost
