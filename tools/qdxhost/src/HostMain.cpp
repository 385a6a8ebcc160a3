// HostMain.cpp - The command line of a script host, whatever its engine: qdxhost's, and qdxsm's.
#include "HostMain.h"

#include "Declarations.h"
#include "Lint.h"
#include "ScriptText.h"
#include "TypeTexts.h"

#include "ExtensionByName.h"

#include "QDXStrongModule_QDX.h"

#include <filesystem>
#include <fstream>

namespace QDXHost
{
namespace
{

// Handles the parts of a host's run that need no script engine type: parsing the arguments,
// choosing the host modules, warning of libraries without a module tree, and writing the texts the
// options ask for. Texts go to standard output or to files, complaints to standard error under the
// program's name. A failed file write travels up as false and stops the remaining texts, while an
// unknown help name or a lint finding only sets the status to 1 and lets the work go on.
bool WriteFile(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream file(path, std::ios::binary);
    file << text;
    // Closing flushes the buffer, so the check below also catches a write that fails only at the
    // end, as on a full disk.
    file.close();
    if (!file)
    {
        std::cerr << ProgramName() << ": cannot write " << path.string() << "\n";
        return false;
    }
    return true;
}

// Writes one page for each registered type and one for each extension, named after it with ".wiki"
// added, and stops at the first file that fails.
bool WriteWiki(const std::vector<const QDXStrongModule*>& modules, const NamespaceModel& names,
               const std::string& directory)
{
    std::error_code error;
    // The error code is not looked at: if the directory could not be made, the first WriteFile
    // fails and reports it.
    std::filesystem::create_directories(directory, error);
    for (const auto& [name, type] : RegisteredTypes(modules))
    {
        if (!WriteFile(std::filesystem::path(directory) / (Utf8FromWide(name) + ".wiki"),
                       Utf8FromWide(TypeWikiPage(*type))))
        {
            return false;
        }
    }
    for (const auto& extension : names.Extensions())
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

} // namespace

// Sets status only to 1 and otherwise leaves it as it came, so the caller must initialise it.
bool WriteRequestedTexts(const CommandLine& line, const std::string& listText,
                         const std::vector<const QDXStrongModule*>& modules, const NamespaceModel& names,
                         ScriptEngineAdapter& adapter, const std::vector<std::string>& librariesWithoutTree,
                         int& status)
{
    if (line.list)
    {
        std::cout << listText;
    }
    for (const std::string& name : line.helpTexts)
    {
        const std::wstring wideName = WideFromUtf8(name);
        const auto types = RegisteredTypes(modules);
        // Types are looked up before extensions, so a name that is both gets the type's help.
        if (const auto type = types.find(wideName); type != types.end())
        {
            std::cout << Utf8FromWide(TypeHelpText(*type->second));
            continue;
        }
        const std::string text = Utf8FromWide(QDXStrongModule::FindExtensionHelpString(wideName));
        if (names.Find(wideName) == nullptr)
        {
            // The library's text for an unknown name is a hint, not a help text.
            std::cout.flush();
            std::cerr << ProgramName() << ": --help-text " << name << ": " << text << "\n";
            status = 1;
            continue;
        }
        std::cout << text;
    }
    if (!line.wikiDirectory.empty() && !WriteWiki(modules, names, line.wikiDirectory))
    {
        return false;
    }
    if (!line.dtsFile.empty() && !WriteFile(line.dtsFile, WriteDeclarations(names, adapter, ProgramName())))
    {
        return false;
    }
    if (line.lint)
    {
        Lint lint(modules);
        lint.AddLibrariesWithoutTree(librariesWithoutTree);
        std::cout << lint.Report();
        // No findings keep the earlier status: an unknown --help-text name followed by a lint
        // without findings still gives 1.
        status = lint.Findings().empty() ? status : 1;
    }
    return true;
}

// A result of 0 or more is an exit status that ends the run; -1 means go on. Only
// std::invalid_argument is turned into status 2, other exceptions reach the caller.
int ParseHostCommandLine(int argc, char** argv, CommandLine& line)
{
    try
    {
        line = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    }
    catch (const std::invalid_argument& error)
    {
        std::cerr << ProgramName() << ": " << error.what() << "\nTry '" << ProgramName() << " --help'.\n";
        return 2;
    }
    return -1;
}

HostModuleSelection HostModulesOf(const HostProgram& program)
{
    HostModuleSelection selection;
    selection.view = program.view;
    selection.applicationDefaults = program.applicationDefaults;
    return selection;
}

std::vector<std::string> WarnOfLibrariesWithoutTree(const HostProgram& program)
{
    std::vector<std::string> libraries;
    // The list has no count; its null entry ends the loop, and an empty list is just that entry.
    for (const char* const* library = program.moduleLibraries; *library != nullptr; ++library)
    {
        libraries.emplace_back(*library);
    }
    const std::vector<std::string> withoutTree = ModuleTrees::WithoutTree(libraries);
    for (const std::string& library : withoutTree)
    {
        std::cerr
            << ProgramName() << ": warning: the module library " << library
            << " is linked but registers no module tree; add QDXHOST_MODULE_TREE(factory) to one of its "
               "sources.\n";
    }
    return withoutTree;
}

} // namespace QDXHost
