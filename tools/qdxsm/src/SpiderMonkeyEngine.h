// SpiderMonkeyEngine.h - One SpiderMonkey context with its global: evaluation, jobs and uncaught errors.
#pragma once

#include <js/Promise.h>
#include <jsapi.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace QDXSpiderMonkey
{

/// What an uncaught script error leaves behind; fileName and line are empty and 0 when the error has no
/// location. terminated: the engine's interrupt ended the script, which threw nothing.
struct ScriptFailure
{
    std::string text;    ///< String(value): "Error: message" for error objects
    std::string details; ///< the details property that the binding attaches, or empty
    std::string fileName;
    int line = 0;
    bool terminated = false;

    /// As the host prints it: "file:line: text", then the details, each line ended.
    std::string Formatted() const;
};

/// Owns the context, which belongs to the thread that made it. JS_Init runs once per process, before
/// the first context. After each evaluation the promise jobs run, so async functions finish, and a
/// rejection that nothing handled fails the evaluation.
class SpiderMonkeyEngine
{
public:
    SpiderMonkeyEngine();
    ~SpiderMonkeyEngine();

    SpiderMonkeyEngine(const SpiderMonkeyEngine&) = delete;
    SpiderMonkeyEngine& operator=(const SpiderMonkeyEngine&) = delete;

    JSContext* Context() const { return _context; }
    JS::HandleObject Global() const { return *_global; }

    /// Compiles and runs code as a program; false, with the failure filled, when it throws.
    bool Evaluate(const std::string& utf8Code, const std::string& fileName, ScriptFailure& failure);
    bool Evaluate(const std::u16string& code, const std::string& fileName, ScriptFailure& failure);
    /// The same, with the completion value.
    bool Evaluate(const std::u16string& code, const std::string& fileName, ScriptFailure& failure,
                  JS::MutableHandleValue result);

    /// Start-up code whose frames an error's location skips, so that it names the script's line.
    void AddStartupName(const std::string& fileName) { _startupNames.insert(fileName); }

    /// Takes the pending exception into failure.
    void DescribePending(ScriptFailure& failure);

private:
    bool Finish(bool evaluated, ScriptFailure& failure);
    void DescribeValue(JS::HandleValue value, JS::HandleObject stack, ScriptFailure& failure);
    static void TrackRejection(JSContext* context, bool mutedErrors, JS::HandleObject promise,
                               JS::PromiseRejectionHandlingState state, void* engine);

    JSContext* _context;
    JS::Realm* _outerRealm = nullptr;
    std::unique_ptr<JS::PersistentRootedObject> _global;
    std::vector<std::unique_ptr<JS::PersistentRootedObject>> _rejected;
    std::set<std::string> _startupNames;
};

} // namespace QDXSpiderMonkey
