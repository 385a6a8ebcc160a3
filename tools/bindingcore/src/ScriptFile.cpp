// ScriptFile.cpp - The text of a script file as a host reads it.
#include "ScriptFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <iterator>
#include <memory>

namespace QDXHost
{

// Reads a script into code as raw bytes, from standard input for "-" and otherwise from the named
// file, and reports failure through the return value and reason.
bool ReadScriptFile(const std::string& fileName, std::string& code, std::string& reason)
{
    if (fileName == "-")
    {
        code.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
        // Set before the outcome is known, so reason counts only when the result is false.
        reason = "standard input failed";
        return !std::cin.bad();
    }
    // Cleared so that an older error cannot pass for this one's; a failure that sets no errno is
    // reported as EIO.
    errno = 0;
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(fileName.c_str(), "rb"),
                                                               &std::fclose);
    if (file)
    {
        char buffer[8192];
        std::size_t count = 0;
        code.clear();
        while ((count = std::fread(buffer, 1, sizeof buffer, file.get())) > 0)
        {
            code.append(buffer, count);
        }
        if (!std::ferror(file.get()))
        {
            return true;
        }
    }
    reason = std::strerror(errno != 0 ? errno : EIO);
    return false;
}

} // namespace QDXHost
