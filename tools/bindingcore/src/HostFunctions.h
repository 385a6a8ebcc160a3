// HostFunctions.h - App.print, App.help and App.dump, whatever engine calls them.
#pragma once

#include "ConsoleApplicationServices.h"

#include "WeakValue_QDX.h"

#include <memory>
#include <string>
#include <vector>

namespace QDXHost
{

class HostFunctions
{
public:
    /// App.print(values...): String() of each value, joined by blanks, as one line of the script's output.
    static void Print(QDXHostKit::ConsoleApplicationServices& application,
                      const std::vector<std::wstring>& texts);
    /// App.help(name): the help text of the extension of that full name, or the library's hint.
    static std::wstring Help(const std::wstring& name);
    /// App.dump(value): the dump text of a value of a strong type; throws ScriptTypeError for others.
    static std::wstring Dump(const std::shared_ptr<WeakValue>& value);
};

} // namespace QDXHost
