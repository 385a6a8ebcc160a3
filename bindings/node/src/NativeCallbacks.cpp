// NativeCallbacks.cpp - What a native function is called with, and the guard that keeps C++ exceptions
// out of the engine.
#include "NativeCallbacks.h"

#include "NodeApi.h"

#include "ScriptErrorReport.h"

#include <string>

using QDXHost::ScriptErrorReport;

namespace QDXNode
{

// Unpacks the arguments of a native call and turns C++ exceptions into script errors.
// ThrowCurrentException sorts the exception being handled: a failed engine call keeps the error
// the engine already has pending, and anything else becomes a report, then an error object with
// the script's file and line. That position is read from the new error's own stack text, skipping
// frames whose file has this name.
const wchar_t* const InternalScriptName = L"qdx-internal";

namespace
{

struct Location
{
    std::wstring fileName;
    int line = 0;
};

// One frame of a V8 stack: "    at name (file:line:column)" or "    at file:line:column".
bool ParseFrame(const std::wstring& frame, Location& location)
{
    const std::wstring prefix = L"    at ";
    // Message lines normally lack this prefix and are rejected here.
    if (frame.compare(0, prefix.size(), prefix) != 0)
    {
        return false;
    }
    std::wstring place = frame.substr(prefix.size());
    if (!place.empty() && place.back() == L')')
    {
        const std::size_t open = place.rfind(L'(');
        if (open == std::wstring::npos)
        {
            return false;
        }
        // Keeps what is between the parentheses: "f (a.js:12:5)" has 13 characters with the
        // bracket at 2, so 9 characters from 3 on give "a.js:12:5".
        place = place.substr(open + 1, place.size() - open - 2);
    }
    // Searching from the right leaves colons in the file name alone, as in "C:\a.js:3:1". A place
    // without colons, such as "<anonymous>", is rejected and the caller tries the next frame.
    const std::size_t columnColon = place.rfind(L':');
    if (columnColon == std::wstring::npos || columnColon == 0)
    {
        return false;
    }
    const std::size_t lineColon = place.rfind(L':', columnColon - 1);
    if (lineColon == std::wstring::npos || lineColon == 0 || lineColon + 1 == columnColon)
    {
        return false;
    }
    int line = 0;
    for (std::size_t i = lineColon + 1; i < columnColon; ++i)
    {
        // The bound is tested before the multiplication, so the largest result is 1000000009,
        // which still fits an int.
        if (place[i] < L'0' || place[i] > L'9' || line > 100000000)
        {
            return false;
        }
        line = line * 10 + static_cast<int>(place[i] - L'0');
    }
    location.fileName = place.substr(0, lineColon);
    location.line = line;
    return true;
}

// The innermost script frame of the error's stack, whose first lines are the message.
bool CallerLocation(napi_env env, napi_value error, Location& location)
{
    const napi_value stack = GetProperty(env, error, "stack");
    // Scripts can change what stack contains, so it may not be a string.
    if (TypeOf(env, stack) != napi_string)
    {
        return false;
    }
    const std::wstring text = ReadString(env, stack);
    std::size_t start = 0;
    while (start < text.size())
    {
        std::size_t end = text.find(L'\n', start);
        if (end == std::wstring::npos)
        {
            end = text.size();
        }
        if (ParseFrame(text.substr(start, end - start), location) && location.fileName != InternalScriptName)
        {
            return true;
        }
        start = end + 1;
    }
    return false;
}

napi_value MakeError(napi_env env, const ScriptErrorReport& report, bool isRangeError)
{
    const napi_value message = MakeString(env, report.message);
    napi_value error = nullptr;
    // The range error is chosen first, whatever isTypeError says.
    if (isRangeError)
    {
        Check(napi_create_range_error(env, nullptr, message, &error));
    }
    else if (report.isTypeError)
    {
        Check(napi_create_type_error(env, nullptr, message, &error));
    }
    else
    {
        Check(napi_create_error(env, nullptr, message, &error));
    }
    if (!report.details.empty())
    {
        SetProperty(env, error, "details", MakeString(env, report.details));
    }
    Location location;
    // Without a usable frame the error is still thrown, just without fileName and lineNumber.
    if (CallerLocation(env, error, location))
    {
        SetProperty(env, error, "fileName", MakeString(env, location.fileName));
        napi_value line = nullptr;
        Check(napi_create_int32(env, location.line, &line));
        SetProperty(env, error, "lineNumber", line);
    }
    return error;
}

// Call only inside a catch block.
bool IsRangeError()
{
    // Rethrowing is how the type of the current exception is tested; once this handler ends, the
    // caller's exception is the current one again.
    try
    {
        throw;
    }
    catch (const ScriptRangeError&)
    {
        return true;
    }
    catch (...)
    {
        return false;
    }
}

// The report of the exception being handled; call only inside a catch block.
void ThrowReport(napi_env env, bool isRangeError)
{
    try
    {
        napi_throw(env, MakeError(env, ScriptErrorReport::OfCurrentException(), isRangeError));
    }
    catch (...)
    {
        // Even the error could not be made; the engine has one pending already, or is going away.
    }
}

} // namespace

CallbackInfo::CallbackInfo(napi_env env, napi_callback_info info) : _env(env)
{
    Check(napi_get_cb_info(env, info, &_count, _inlineValues, &_this, &_data));
    // The first call reports how many arguments were passed even when they do not all fit, so a
    // second call can fetch the full list into a vector of that size.
    if (_count > InlineCount)
    {
        _overflow.resize(_count);
        Check(napi_get_cb_info(env, info, &_count, _overflow.data(), nullptr, nullptr));
        _values = _overflow.data();
    }
}

// An index past the passed arguments gives undefined, as a missing parameter does in script.
napi_value CallbackInfo::Argument(std::size_t index) const
{
    if (index < _count)
    {
        return _values[index];
    }
    napi_value undefined = nullptr;
    Check(napi_get_undefined(_env, &undefined));
    return undefined;
}

// Call only inside a catch block, since the rethrow needs a current exception.
void ThrowCurrentException(napi_env env) noexcept
{
    try
    {
        throw;
    }
    catch (const NodeApiFailure&)
    {
        bool pending = false;
        // A pending exception is the more precise one, so the general text is used only when there
        // is none.
        if (napi_is_exception_pending(env, &pending) == napi_ok && !pending)
        {
            napi_throw_error(env, nullptr, "A call of the engine failed.");
        }
    }
    catch (...)
    {
        ThrowReport(env, IsRangeError());
    }
}

} // namespace QDXNode
