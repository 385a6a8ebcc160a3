// DemoCommandLine.cpp - What a qdx-demo command line asks for.
#include "DemoCommandLine.h"

#include <stdexcept>

namespace QDXDemo
{

// Turns the argument list into three flags and holds the text that explains them. Parse starts
// with every flag off, walks the arguments in order and throws on the first one it does not know,
// so a result comes back only when all of them were understood. It prints nothing and gives no
// option priority over another; the caller decides what happens when several are set.
const char* DemoCommandLine::UsageText()
{
    return "Usage: qdx-demo [OPTION]...\n"
           "Starts the sample feature library without a script engine and prints the start-up script code,\n"
           "every help text and a scripted sequence of calls.\n"
           "\n"
           "  --wiki     show each extension's wiki page instead of its help text\n"
           "  --version  print the version and exit\n"
           "  --help     print this text and exit\n"
           "\n"
           "Exit status: 0 on success, 2 for a wrong command line.\n";
}

DemoCommandLine DemoCommandLine::Parse(const std::vector<std::string>& arguments)
{
    DemoCommandLine result;
    for (const std::string& argument : arguments)
    {
        if (argument == "--wiki")
        {
            result.wiki = true;
        }
        else if (argument == "--help" || argument == "-h")
        {
            result.showHelp = true;
        }
        else if (argument == "--version")
        {
            result.showVersion = true;
        }
        else if (!argument.empty() && argument[0] == '-')
        {
            // An argument of just "-" also ends here, while an empty one has no first character
            // and is reported below as unexpected.
            throw std::invalid_argument("Unknown option " + argument + ".");
        }
        else
        {
            throw std::invalid_argument("Unexpected argument " + argument + ".");
        }
    }
    return result;
}

} // namespace QDXDemo
