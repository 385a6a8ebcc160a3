// HostMain.h - The command line of a script host, whatever its engine: qdxhost's, and qdxsm's.
#pragma once

#include "BindingSession.h"
#include "CommandLine.h"
#include "HostProgram.h"
#include "Journal.h"
#include "ScriptEngineAdapter.h"
#include "ScriptText.h"

#include <iostream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace QDXHost
{

/// --list, --help-text, --wiki, --dts and --lint, in that order, to standard output and the named files.
/// Lint also reports the linked module libraries without a tree. Returns 0, or 1 when a help text was not
/// found or lint found something; false when a file could not be written, which ends the run with status 1.
bool WriteRequestedTexts(const CommandLine& line, const std::string& listText,
                         const std::vector<const QDXStrongModule*>& modules, const NamespaceModel& names,
                         ScriptEngineAdapter& adapter, const std::vector<std::string>& librariesWithoutTree,
                         int& status);

/// Parses the arguments; else returns -1 with line filled. Status 2 for a wrong command line.
int ParseHostCommandLine(int argc, char** argv, CommandLine& line);

/// The host kit's namespaces that the program asked for with HOST_MODULES.
HostModuleSelection HostModulesOf(const HostProgram& program);

/// The program's module libraries that are linked but added no tree; each is warned of on standard error.
std::vector<std::string> WarnOfLibrariesWithoutTree(const HostProgram& program);

/// One of the host's own extensions, for the usage text: the first of its module trees, else one of the
/// host kit's; App.expectFailure when the trees fail to start.
template <class Host> std::string ExampleExtension(const HostProgram& program)
{
    std::ostringstream discarded;
    try
    {
        Host host(discarded, discarded);
        host.Start(ModuleTrees::All(), HostModulesOf(program));
        return Utf8FromWide(host.FirstTreeExtension());
    }
    catch (const std::exception&)
    {
        return "App.expectFailure";
    }
}

/// The whole run of the program. Host is qdxhost's Host or qdxsm's SpiderMonkeyHost (Start, ListText,
/// Modules, Namespace, Binding, FirstTreeExtension, Run); Limit its --timeout watch (Over(), ExitStatus),
/// which startLimit(host, line) starts, returning a unique_ptr that owns it. --version prints the
/// program's name and version ("0.2.0 (Duktape 2.7.0)").
template <class Host, class Limit, class StartLimit>
int RunHostCommandLine(int argc, char** argv, const HostProgram& program, const std::string& version,
                       StartLimit startLimit)
{
    SetProgramName(program.name);
    CommandLine line;
    const int parsed = ParseHostCommandLine(argc, argv, line);
    if (parsed >= 0)
    {
        return parsed;
    }
    if (line.showHelp)
    {
        std::cout << CommandLine::UsageText(ProgramName(), ExampleExtension<Host>(program));
        return 0;
    }
    if (line.showVersion)
    {
        std::cout << ProgramName() << " " << version << "\n";
        return 0;
    }
    try
    {
        Host host(std::cout, std::cerr);
        host.Start(ModuleTrees::All(), HostModulesOf(program));
        const std::vector<std::string> withoutTree = WarnOfLibrariesWithoutTree(program);
        int status = 0;
        if (!WriteRequestedTexts(line, host.ListText(), host.Modules(), host.Namespace(), host.Binding(),
                                 withoutTree, status))
        {
            return 1;
        }
        std::cout.flush();
        // Only the scripts' calls are journalled; the journal is complete when the run ends, however it ends.
        struct JournalScope
        {
            ~JournalScope() { Journal::Stop(); }
        } journalScope;
        if (!line.journalFile.empty())
        {
            Journal::Start(line.journalFile, host.Binding(), host.Namespace());
        }
        const std::unique_ptr<Limit> limit = line.timeoutSeconds > 0 ? startLimit(host, line) : nullptr;
        for (const ScriptSource& source : line.scripts)
        {
            if (!host.Run(source))
            {
                return Limit::Over() ? Limit::ExitStatus : 1;
            }
        }
        return status;
    }
    catch (const std::exception& error)
    {
        std::cout.flush();
        std::cerr << ProgramName() << ": " << error.what() << "\n";
        return 1;
    }
}

} // namespace QDXHost
