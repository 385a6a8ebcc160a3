// ScriptApplicationServices.h - The console application of a script host.
#pragma once

#include "ConsoleApplicationServices.h"

namespace QDXHost
{

/// Prints as the console application does, but for the library's report of a command that succeeded
/// although App.expectFailure announced a failure: the library throws that text right after, so the
/// script receives it as an error and the host shows it once, where the script failed.
class ScriptApplicationServices : public QDXHostKit::ConsoleApplicationServices
{
public:
    using ConsoleApplicationServices::ConsoleApplicationServices;

private:
    void PrintErrorMessageImpl(const std::wstring& text) override;
};

} // namespace QDXHost
