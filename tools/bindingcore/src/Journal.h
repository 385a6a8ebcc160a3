// Journal.h - Every native call a script makes, written as a script that replays and checks it.
#pragma once

#include "BoundExtension.h"
#include "NamespaceModel.h"
#include "ScriptArguments.h"
#include "ScriptEngineAdapter.h"
#include "ScriptValueWriter.h"

#include "WeakValue_QDX.h"

#include <cstddef>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <unordered_map>

class CommandBase;

namespace QDXHost
{

struct JournalValue;

/// While a journal is started, ExtensionCall::Call hands each call to Record, which writes one line:
/// the call by its full name with its arguments as literals, its result checked by App.expectResult,
/// a value of a strong type bound to a variable that later calls refer to, and a failure under
/// App.expectFailure. A value that cannot be written stops the replay with a message. The file is
/// UTF-8; a line is flushed as soon as it is written.
class Journal
{
public:
    /// Starts a journal into the file, replacing any journal started before. Values of strong types
    /// that the start-up code left in the namespace are referred to by where they lie there. Throws
    /// std::runtime_error "cannot write PATH" when the file cannot be opened.
    static void Start(const std::string& utf8Path, ScriptEngineAdapter& engine, const NamespaceModel& names);
    static void Start(std::unique_ptr<std::ostream> out, ScriptEngineAdapter& engine,
                      const NamespaceModel& names);
    /// Ends the journal; its file is complete. Nothing happens when none was started.
    static void Stop();
    /// The journal that records calls now, or null: the one test on the path of every call.
    static Journal* Active() { return _active; }

    /// Calls of the extension of that full name are not journalled (a command that only shows
    /// something, or that a replay must not repeat).
    static void Exclude(const std::wstring& fullName);

    /// Runs the call through ExtensionCall::Call with the journal suspended, and writes its line.
    void Record(const BoundExtension& extension, ScriptArguments& arguments, ScriptValueWriter& result);

    /// Writes "variable.key = value;" for a property a script set on a value of a strong type; options
    /// objects are left out, as each call writes its options whole.
    void RecordWrite(const std::shared_ptr<WeakValue>& value, const std::string& key,
                     const std::shared_ptr<WeakValue>& newValue);

    explicit Journal(std::unique_ptr<std::ostream> out);
    ~Journal();
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

private:
    struct Binding
    {
        std::weak_ptr<WeakValue> value;
        std::wstring name;
    };

    std::wstring NewVariable(const std::wstring& base);
    void Bind(const JournalValue& value, const std::wstring& path);
    void BindReachable(const ScriptValueReader& value, const std::wstring& path, int depth);
    std::wstring Refer(const std::shared_ptr<WeakValue>& value);
    std::wstring FreshOptions(const std::shared_ptr<WeakValue>& value, const CommandBase& options);
    void WriteLine(const std::wstring& line);

    static std::unique_ptr<Journal> _current;
    static Journal* _active;
    static std::set<std::wstring> _excluded;

    std::unique_ptr<std::ostream> _out;
    std::map<std::wstring, std::size_t> _counters;
    std::unordered_map<const WeakValue*, Binding> _bindings;
    std::size_t _pruneAt = 64; ///< the size at which bindings of released values are dropped
    std::map<std::string, std::wstring> _optionsOwners; ///< command name: full name of its extension
    bool _announced = false;                            ///< the call before was App.expectFailure
    std::wstring _prelude; ///< statements that the line being written needs first
};

} // namespace QDXHost
