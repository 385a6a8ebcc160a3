// UnexpectedSuccess.h - Whether a text is the library's report of a command that succeeded although
// App.expectFailure announced a failure.
#pragma once

#include <string>

namespace QDXHost
{

inline bool IsUnexpectedSuccess(const std::wstring& text)
{
    static const std::wstring opening = L"CHANGE IN BEHAVIOR - POSSIBLE IMPROVEMENT.";
    return text.compare(0, opening.size(), opening) == 0;
}

} // namespace QDXHost
