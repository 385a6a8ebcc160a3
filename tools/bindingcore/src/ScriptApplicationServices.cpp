// ScriptApplicationServices.cpp - The console application of a script host.
#include "ScriptApplicationServices.h"

#include "UnexpectedSuccess.h"

#include <string>

namespace QDXHost
{

void ScriptApplicationServices::PrintErrorMessageImpl(const std::wstring& text)
{
    if (!IsUnexpectedSuccess(text))
    {
        ConsoleApplicationServices::PrintErrorMessageImpl(text);
    }
}

} // namespace QDXHost
