// HostProgram.h - What a host made by qdx_add_script_host is: its name, host modules and module libraries.
#pragma once

#include <string>

namespace QDXHost
{

struct HostProgram
{
    /// The target's name: the host's usage, messages, --version and --dts call it so.
    const char* name;
    /// HOST_MODULES View: the host kit's namespace View.
    bool view;
    /// HOST_MODULES AppDefaults: App's defaults and colours, App.Color and the colour script.
    bool applicationDefaults;
    /// The module libraries of MODULES that the build can tell apart, each expected to register a tree;
    /// ends with a null entry.
    const char* const* moduleLibraries;

    /// The host's own, in the source that qdx_add_script_host writes for it.
    static const HostProgram This;
};

/// The name the host's messages begin with: "qdxhost" until main sets the host's own.
const std::string& ProgramName();
void SetProgramName(const std::string& name);

} // namespace QDXHost
