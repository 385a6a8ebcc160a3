// DemoCommandLine.h - What a qdx-demo command line asks for.
#pragma once

#include <string>
#include <vector>

namespace QDXDemo
{

struct DemoCommandLine
{
    bool wiki = false;
    bool showHelp = false;
    bool showVersion = false;

    /// Throws std::invalid_argument, with a sentence naming the argument, for anything else.
    static DemoCommandLine Parse(const std::vector<std::string>& arguments);
    static const char* UsageText();
};

} // namespace QDXDemo
