// ScriptApplicationServices.cpp - The console application of a script host.
#include "ScriptApplicationServices.h"

#include <string>

namespace QDXHost
{

void ScriptApplicationServices::PrintErrorMessageImpl(const std::wstring& text)
{
    static const std::wstring unexpectedSuccess = L"CHANGE IN BEHAVIOR - POSSIBLE IMPROVEMENT.";
    if (text.compare(0, unexpectedSuccess.size(), unexpectedSuccess) != 0)
    {
        ConsoleApplicationServices::PrintErrorMessageImpl(text);
    }
}

} // namespace QDXHost
