// main.cpp - qdxhost: runs script files against the module trees linked into the host.
#include "CommandLine.h"
#include "Declarations.h"
#include "Host.h"
#include "Journal.h"
#include "Lint.h"
#include "ScriptText.h"
#include "TimeLimit.h"
#include "TypeTexts.h"

#include "ExtensionByName.h"

#include "QDXStrongModule_QDX.h"

#include <duktape.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <stdexcept>

namespace
{

using namespace QDXHost;

bool WriteFile(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream file(path, std::ios::binary);
    file << text;
    file.close();
    if (!file)
    {
        std::cerr << "qdxhost: cannot write " << path.string() << "\n";
        return false;
    }
    return true;
}

bool WriteWiki(const Host& host, const std::string& directory)
{
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    for (const auto& [name, type] : RegisteredTypes(host.Modules()))
    {
        if (!WriteFile(std::filesystem::path(directory) / (Utf8FromWide(name) + ".wiki"),
                       Utf8FromWide(TypeWikiPage(*type))))
        {
            return false;
        }
    }
    for (const auto& extension : host.Namespace().Extensions())
    {
        if (extension->isOptionsConstructor)
        {
            continue;
        }
        if (!WriteFile(std::filesystem::path(directory) / (Utf8FromWide(extension->fullName) + ".wiki"),
                       Utf8FromWide(QDXHostKit::WikiPage(extension->fullName))))
        {
            return false;
        }
    }
    return true;
}

int Run(const CommandLine& line)
{
    Host host(std::cout, std::cerr);
    host.Start();
    if (line.list)
    {
        std::cout << host.ListText();
    }
    int status = 0;
    for (const std::string& name : line.helpTexts)
    {
        const std::wstring wideName = WideFromUtf8(name);
        const auto types = RegisteredTypes(host.Modules());
        if (const auto type = types.find(wideName); type != types.end())
        {
            std::cout << Utf8FromWide(TypeHelpText(*type->second));
            continue;
        }
        const std::string text = Utf8FromWide(QDXStrongModule::FindExtensionHelpString(wideName));
        if (host.Namespace().Find(wideName) == nullptr)
        {
            // The library's text for an unknown name is a hint, not a help text.
            std::cout.flush();
            std::cerr << "qdxhost: --help-text " << name << ": " << text << "\n";
            status = 1;
            continue;
        }
        std::cout << text;
    }
    if (!line.wikiDirectory.empty() && !WriteWiki(host, line.wikiDirectory))
    {
        return 1;
    }
    if (!line.dtsFile.empty() &&
        !WriteFile(line.dtsFile, WriteDeclarations(host.Namespace(), host.Binding())))
    {
        return 1;
    }
    if (line.lint)
    {
        const Lint lint(host.Modules());
        std::cout << lint.Report();
        status = lint.Findings().empty() ? status : 1;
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
    std::optional<TimeLimit> limit;
    if (line.timeoutSeconds > 0)
    {
        limit.emplace(line.timeoutSeconds, line.timeout);
    }
    for (const ScriptSource& source : line.scripts)
    {
        if (!host.Run(source))
        {
            return TimeLimit::Over() ? TimeLimit::ExitStatus : 1;
        }
    }
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    CommandLine line;
    try
    {
        line = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    }
    catch (const std::invalid_argument& error)
    {
        std::cerr << "qdxhost: " << error.what() << "\nTry 'qdxhost --help'.\n";
        return 2;
    }
    if (line.showHelp)
    {
        std::cout << CommandLine::UsageText();
        return 0;
    }
    if (line.showVersion)
    {
        std::cout << "qdxhost " << QDXHOST_VERSION << " (Duktape " << DUK_VERSION / 10000 << "."
                  << DUK_VERSION / 100 % 100 << "." << DUK_VERSION % 100 << ")\n";
        return 0;
    }
    try
    {
        return Run(line);
    }
    catch (const std::exception& error)
    {
        std::cout.flush();
        std::cerr << "qdxhost: " << error.what() << "\n";
        return 1;
    }
}
