// SpiderMonkeyErrors.h - Native functions that never let a C++ exception reach the engine.
#pragma once

#include "ScriptErrorReport.h"

#include <jsapi.h>

#include <optional>
#include <string>

namespace QDXSpiderMonkey
{

/// Sets the pending exception: an Error (a TypeError or RangeError as the report says) made by the
/// engine's own constructor, so that it carries the file and line of the script that called the native
/// function, with exactly the report's message and, when not empty, a details property. Returns false,
/// the native function's result.
bool ThrowReport(JSContext* context, const QDXHost::ScriptErrorReport& report);
/// An Error with the message, for failures of the host itself.
bool ThrowError(JSContext* context, const std::string& message);

/// Runs body, which returns whether the native function succeeded. Every C++ exception becomes the
/// pending script error once body and the exception are gone. Body runs no script code.
template <class Body> bool GuardedNative(JSContext* context, Body&& body)
{
    // Made only on failure: a call that succeeds builds and frees no strings.
    std::optional<QDXHost::ScriptErrorReport> report;
    try
    {
        return body();
    }
    catch (...)
    {
        try
        {
            report = QDXHost::ScriptErrorReport::OfCurrentException();
        }
        catch (...)
        {
            report.emplace();
            report->message = L"Unknown exception";
        }
    }
    return ThrowReport(context, *report);
}

} // namespace QDXSpiderMonkey
