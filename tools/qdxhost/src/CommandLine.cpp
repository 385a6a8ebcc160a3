// CommandLine.cpp - What a qdxhost command line asks for.
#include "CommandLine.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace QDXHost
{
namespace
{

// Turns the argument list into a CommandLine and supplies the usage text; no script is run and no
// file opened here. Parse goes through the arguments once, from left to right: an option sets a
// flag, or takes the next argument as its value, and whatever does not look like an option is a
// script file. PositiveSeconds checks the value of --timeout as soon as it is met. Bad input
// leaves as std::invalid_argument. The options that Parse knows and the lines of UsageText are
// separate lists, so a new option has to be added to both.
double PositiveSeconds(const std::string& text)
{
    char* end = nullptr;
    const double seconds = std::strtod(text.c_str(), &end);
    // The end test rejects trailing characters, as in "10s", while "1e3" passes as 1000. isfinite
    // rejects "inf", "nan" and an overflowing "1e999".
    if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(seconds) || seconds <= 0)
    {
        throw std::invalid_argument("The option --timeout needs a positive number of seconds, not " + text +
                                    ".");
    }
    return seconds;
}

} // namespace

std::string CommandLine::UsageText(const std::string& program, const std::string& exampleExtension)
{
    return "Usage: " + program +
           " [OPTION]... [FILE.js]...\n"
           "Runs script files against the module trees linked into the host, in the order given.\n"
           "\n"
           "  -e CODE           run CODE as a script (may be given several times)\n"
           "  --list            print every extension with its signature strings\n"
           "  --help-text NAME  print the help text of the extension NAME (for example " +
           exampleExtension +
           ")\n"
           "  --wiki DIR        write one wiki page per extension into DIR, named NAME.wiki\n"
           "  --lint            report signatures that one argument list fits together, and\n"
           "                    properties that no script can reach\n"
           "  --dts FILE        write TypeScript declarations of the script namespace to FILE\n"
           "  --journal FILE    write every call the scripts make to FILE, as a script that\n"
           "                    makes them again and checks their results\n"
           "  --timeout SECONDS end the scripts when they run longer than SECONDS in all\n"
           "  --version         print the version and exit\n"
           "  --help            print this text and exit\n"
           "\n"
           "Exit status: 0 on success, 1 when a script fails or --lint finds something, 2 for a wrong\n"
           "command line, 124 when --timeout ended the scripts.\n";
}

CommandLine CommandLine::Parse(const std::vector<std::string>& arguments)
{
    CommandLine result;
    bool onlyFiles = false;
    for (std::size_t i = 0; i < arguments.size(); ++i)
    {
        const std::string& argument = arguments[i];
        // Advances the loop's own index, so the value is not read again as an argument. It is
        // taken as it stands: "--dts --list" names a file "--list" and lists nothing.
        const auto value = [&]() -> const std::string&
        {
            if (i + 1 >= arguments.size())
            {
                throw std::invalid_argument("The option " + argument + " needs a value.");
            }
            return arguments[++i];
        };
        // After "--" everything is a file, so "-- -e" runs a file named "-e". An empty argument
        // and a lone "-" count as file names too.
        if (onlyFiles || argument.empty() || argument[0] != '-' || argument == "-")
        {
            result.scripts.push_back(ScriptSource{true, argument});
        }
        else if (argument == "--")
        {
            onlyFiles = true;
        }
        else if (argument == "-e")
        {
            // Code and files share one list, which keeps their order: "-e A b.js -e C" runs A,
            // then b.js, then C.
            result.scripts.push_back(ScriptSource{false, value()});
        }
        else if (argument == "--list")
        {
            result.list = true;
        }
        else if (argument == "--lint")
        {
            result.lint = true;
        }
        else if (argument == "--help-text")
        {
            result.helpTexts.push_back(value());
        }
        else if (argument == "--wiki")
        {
            // Given twice, an option with a single value keeps the last one, whereas --help-text
            // and -e collect theirs.
            result.wikiDirectory = value();
        }
        else if (argument == "--dts")
        {
            result.dtsFile = value();
        }
        else if (argument == "--journal")
        {
            result.journalFile = value();
        }
        else if (argument == "--timeout")
        {
            result.timeout = value();
            result.timeoutSeconds = PositiveSeconds(result.timeout);
        }
        else if (argument == "--version")
        {
            result.showVersion = true;
        }
        else if (argument == "--help" || argument == "-h")
        {
            // Parsing goes on, so an unknown option after --help still throws.
            result.showHelp = true;
        }
        else
        {
            throw std::invalid_argument("Unknown option " + argument + ".");
        }
    }
    return result;
}

} // namespace QDXHost
