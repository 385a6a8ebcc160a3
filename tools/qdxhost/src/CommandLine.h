// CommandLine.h - What a qdxhost command line asks for.
#pragma once

#include <string>
#include <vector>

namespace QDXHost
{

/// One script to run: a file, or the code of a -e option.
struct ScriptSource
{
    bool isFile = true;
    std::string text; ///< the file name, or the code
};

struct CommandLine
{
    bool showHelp = false;
    bool showVersion = false;
    bool list = false;
    bool lint = false;
    std::vector<std::string> helpTexts; ///< full extension names for --help-text
    std::string wikiDirectory;          ///< --wiki DIR, empty when not asked for
    std::string dtsFile;                ///< --dts FILE, empty when not asked for
    std::string journalFile;            ///< --journal FILE, empty when not asked for
    std::string timeout;                ///< --timeout SECONDS as written, empty when not asked for
    double timeoutSeconds = 0;          ///< its value, positive
    std::vector<ScriptSource> scripts;  ///< in the order given

    /// Throws std::invalid_argument with a message for the user when the arguments make no sense.
    static CommandLine Parse(const std::vector<std::string>& arguments);

    /// The usage of the program of that name; the example is one of its extensions.
    static std::string UsageText(const std::string& program, const std::string& exampleExtension);
};

} // namespace QDXHost
