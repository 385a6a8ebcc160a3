// ErrorLocations.h - Where a script failed, where Duktape does not say it or says it wrongly.
#pragma once

#include "ScriptEngine.h"
#include "StrictEnumerations.h"

#include <duktape.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace QDXHost
{

/// Installs Duktape.errThrow and Duktape.errCreate. A thrown value that is no object has no location:
/// the location of the last such throw is kept. The engine's own errors get the location of the
/// innermost script function (in global code Duktape gives line 1), and its error for calling a
/// command that a module lacks becomes the binding core's "The module ... has no command ...". One
/// object may be alive at a time: the hooks find it.
class ErrorLocations
{
public:
    explicit ErrorLocations(duk_context* context);
    ~ErrorLocations();

    ErrorLocations(const ErrorLocations&) = delete;
    ErrorLocations& operator=(const ErrorLocations&) = delete;

    /// The module objects among the strict objects, whose unknown commands are named.
    void SetModules(const std::vector<StrictObject>& objects);
    /// Keeps the source of a file the host runs, so that an error can be told from the line it is on.
    void RememberSource(const std::string& fileName, const std::string& source);

    void ForgetThrowLocation();
    /// Gives a failure without location the location of the last throw since ForgetThrowLocation.
    void AddThrowLocation(ScriptFailure& failure) const;

    /// For the engine's error of calling an absent property, on that line of that file, whose object
    /// is a module: the message that names the module and the command; otherwise empty.
    std::string UnknownCommandMessage(const std::string& message, const std::string& fileName,
                                      int line) const;

private:
    duk_context* _context;
    std::map<std::string, std::pair<std::wstring, std::wstring>> _modules; ///< path: message prefix, suffix
    std::map<std::string, std::string> _sources;
};

} // namespace QDXHost
