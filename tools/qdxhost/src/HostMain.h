// HostMain.h - The command line of a script host, whatever its engine: qdxhost's, and qdxsm's.
#pragma once

#include "BindingSession.h"
#include "CommandLine.h"
#include "Journal.h"
#include "ScriptEngineAdapter.h"

#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace QDXHost
{

/// --list, --help-text, --wiki, --dts and --lint, in that order, to standard output and the named files.
/// Returns 0, or 1 when a help text was not found or lint found something; false when a file could not
/// be written, which ends the run with status 1.
bool WriteRequestedTexts(const CommandLine& line, const std::string& listText,
                         const std::vector<const QDXStrongModule*>& modules, const NamespaceModel& names,
                         ScriptEngineAdapter& adapter, int& status);

/// Parses the arguments and answers --help and --version; else returns -1 with line filled. Status 2
/// for a wrong command line.
int ParseHostCommandLine(int argc, char** argv, CommandLine& line);

/// The whole run. Host is qdxhost's Host or qdxsm's SpiderMonkeyHost (Start, ListText, Modules, Namespace,
/// Binding, Run); Limit its --timeout watch (Over(), ExitStatus), which startLimit(host, line) starts,
/// returning a unique_ptr that owns it.
template <class Host, class Limit, class StartLimit>
int RunHostCommandLine(int argc, char** argv, const std::string& versionLine, StartLimit startLimit)
{
    CommandLine line;
    const int parsed = ParseHostCommandLine(argc, argv, line);
    if (parsed >= 0)
    {
        return parsed;
    }
    if (line.showVersion)
    {
        std::cout << versionLine;
        return 0;
    }
    try
    {
        Host host(std::cout, std::cerr);
        host.Start();
        int status = 0;
        if (!WriteRequestedTexts(line, host.ListText(), host.Modules(), host.Namespace(), host.Binding(),
                                 status))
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
        std::cerr << "qdxhost: " << error.what() << "\n";
        return 1;
    }
}

} // namespace QDXHost
