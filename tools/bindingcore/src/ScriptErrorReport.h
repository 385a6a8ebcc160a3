// ScriptErrorReport.h - What the script error for a C++ failure says.
#pragma once

#include <string>

namespace QDXHost
{

/// The adapter throws an Error (a TypeError or a RangeError where the report says so) with exactly
/// this message and, when the details are not empty, a details property.
struct ScriptErrorReport
{
    std::wstring message;
    std::wstring details;
    bool isTypeError = false;
    bool isRangeError = false;

    /// The report of the exception being handled; call only inside a catch block. Library messages are
    /// widened byte by byte; a host framework error thrown by pointer is deleted after it is read.
    static ScriptErrorReport OfCurrentException();
};

} // namespace QDXHost
