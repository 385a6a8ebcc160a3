// ErrorLocations.cpp - Where a script failed, where Duktape does not say it or says it wrongly.
#include "ErrorLocations.h"

#include "ScriptErrors.h"
#include "ScriptLocation.h"
#include "ScriptText.h"

#include <cctype>

namespace QDXHost
{
namespace
{

const char* const ThrowFileKey = "qdxThrowFile";
const char* const ThrowLineKey = "qdxThrowLine";

ErrorLocations*& Current()
{
    static ErrorLocations* current = nullptr;
    return current;
}

// Duktape.errThrow: [value] -> the same value. An Error tells its own location; for every other value
// (a string, a plain object) the location of the throw is kept. Makes no C++ object, so that a throw
// of the engine in here skips no destructor.
duk_ret_t RecordThrowLocation(duk_context* context)
{
    duk_set_top(context, 1);
    if (duk_is_error(context, 0) || !ScriptLocation::PushInnermost(context, -2))
    {
        return 1;
    }
    duk_push_global_stash(context); // [value fileName line stash]
    duk_swap(context, 1, 3);        // [value stash line fileName]
    duk_put_prop_string(context, 1, ThrowFileKey);
    duk_put_prop_string(context, 1, ThrowLineKey);
    duk_set_top(context, 1);
    return 1;
}

// Duktape.errCreate: [error] -> the error, or the error that replaces it.
duk_ret_t ImproveEngineError(duk_context* context)
{
    duk_set_top(context, 1);
    duk_get_prop_string(context, 0, "message");
    duk_size_t length = 0;
    const char* message = duk_get_lstring(context, -1, &length);
    // The binding's own errors have no message yet; their text and location are set after creation.
    if (!duk_is_error(context, 0) || Current() == nullptr || message == nullptr || length == 0)
    {
        duk_set_top(context, 1);
        return 1;
    }
    bool replaced = false;
    {
        // The C++ objects here meet only calls that cannot throw (safe calls inside).
        const ScriptLocation location = ScriptLocation::Innermost(context, -2);
        if (!location.fileName.empty())
        {
            const std::string rewritten = Current()->UnknownCommandMessage(std::string(message, length),
                                                                           location.fileName, location.line);
            if (!rewritten.empty())
            {
                PushScriptError(context, PendingError{rewritten, std::string(), false, false});
                replaced = true;
            }
            else
            {
                location.DefineOn(context, 0);
            }
        }
    }
    if (replaced)
    {
        duk_replace(context, 0);
    }
    duk_set_top(context, 1);
    return 1;
}

// The line of the source, without its line feed; empty when there is no such line.
std::string LineOf(const std::string& source, int line)
{
    std::size_t first = 0;
    for (int i = 1; i < line && first != std::string::npos; ++i)
    {
        first = source.find('\n', first);
        first = first == std::string::npos ? first : first + 1;
    }
    return first == std::string::npos || line <= 0 ? std::string()
                                                   : source.substr(first, source.find('\n', first) - first);
}

bool IsPathCharacter(char character)
{
    return std::isalnum(static_cast<unsigned char>(character)) != 0 || character == '_' || character == '$' ||
           character == '.';
}

} // namespace

ErrorLocations::ErrorLocations(duk_context* context) : _context(context)
{
    duk_get_global_string(context, "Duktape");
    duk_push_c_function(context, &RecordThrowLocation, 1);
    duk_put_prop_string(context, -2, "errThrow");
    duk_push_c_function(context, &ImproveEngineError, 1);
    duk_put_prop_string(context, -2, "errCreate");
    duk_pop(context);
    Current() = this;
}

ErrorLocations::~ErrorLocations()
{
    Current() = nullptr;
}

void ErrorLocations::SetModules(const std::vector<StrictObject>& objects)
{
    _modules.clear();
    for (const StrictObject& object : objects)
    {
        if (object.isModule)
        {
            std::wstring path;
            for (const std::wstring& name : object.path)
            {
                path += (path.empty() ? L"" : L".") + name;
            }
            _modules[ScriptFromWide(path)] = {object.unknownPrefix, object.unknownSuffix};
        }
    }
}

void ErrorLocations::RememberSource(const std::string& fileName, const std::string& source)
{
    _sources[fileName] = source;
}

void ErrorLocations::ForgetThrowLocation()
{
    duk_push_global_stash(_context);
    duk_del_prop_string(_context, -1, ThrowFileKey);
    duk_del_prop_string(_context, -1, ThrowLineKey);
    duk_pop(_context);
}

void ErrorLocations::AddThrowLocation(ScriptFailure& failure) const
{
    if (!failure.fileName.empty())
    {
        return;
    }
    duk_push_global_stash(_context);
    if (duk_get_prop_string(_context, -1, ThrowFileKey) && duk_is_string(_context, -1))
    {
        failure.fileName = duk_get_string(_context, -1);
        duk_get_prop_string(_context, -2, ThrowLineKey);
        failure.line = duk_get_int(_context, -1);
        duk_pop(_context);
    }
    duk_pop_2(_context);
}

std::string ErrorLocations::UnknownCommandMessage(const std::string& message, const std::string& fileName,
                                                  int line) const
{
    // The engine's text for a call of an absent property: undefined not callable (property 'x' of ...).
    static const std::string start = "undefined not callable (property '";
    const std::size_t end = message.find("' of ", start.size());
    const auto source = _sources.find(fileName);
    if (message.compare(0, start.size(), start) != 0 || end == std::string::npos || source == _sources.end())
    {
        return std::string();
    }
    const std::string name = message.substr(start.size(), end - start.size());
    const std::string text = LineOf(source->second, line);
    // The dotted path written before ".name(" on that line, if it is a module's.
    for (std::size_t at = text.find("." + name); at != std::string::npos; at = text.find("." + name, at + 1))
    {
        std::size_t after = at + 1 + name.size();
        while (after < text.size() && (text[after] == ' ' || text[after] == '\t'))
        {
            ++after;
        }
        std::size_t begin = at;
        while (begin > 0 && IsPathCharacter(text[begin - 1]))
        {
            --begin;
        }
        const auto module = _modules.find(text.substr(begin, at - begin));
        if (after < text.size() && text[after] == '(' && module != _modules.end())
        {
            return ScriptFromWide(module->second.first + WideFromScript(name.data(), name.size()) +
                                  module->second.second);
        }
    }
    return std::string();
}

} // namespace QDXHost
