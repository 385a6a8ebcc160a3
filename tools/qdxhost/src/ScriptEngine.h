// ScriptEngine.h - One Duktape heap: evaluation of programs and the report of what they threw.
#pragma once

#include <memory>
#include <string>

struct duk_hthread;
typedef struct duk_hthread duk_context;

namespace QDXHost
{

class HeldValueTable;

/// What an uncaught script error leaves behind; fileName and line are empty and 0 when the thrown
/// value carries no location (a thrown string, for example).
struct ScriptFailure
{
    std::string text;    ///< String(value): "Error: message" for error objects
    std::string message; ///< the message property, or the text for other values
    std::string details; ///< the details property that the binding attaches, or empty
    std::string fileName;
    int line = 0;
};

/// Owns the heap. Duktape reports errors by longjmp, so native functions that call into it must not
/// keep C++ objects with destructors alive across a call that can throw.
class ScriptEngine
{
public:
    ScriptEngine();
    ~ScriptEngine();

    ScriptEngine(const ScriptEngine&) = delete;
    ScriptEngine& operator=(const ScriptEngine&) = delete;

    duk_context* Context() const { return _context; }

    /// Compiles and runs source as a program; false, with the failure filled, when it throws.
    bool Evaluate(const std::string& source, const std::string& fileName, ScriptFailure& failure);
    /// Evaluates an expression and returns String(result); throws std::runtime_error with the failure text.
    std::string EvaluateToString(const std::string& expression);

    /// The failure described by the value on top of the stack, which stays there.
    static void DescribeTop(duk_context* context, ScriptFailure& failure);
    /// The failure as the host prints it: "file:line: text", then the details, each line ended.
    static std::string FormatFailure(const ScriptFailure& failure);

private:
    std::unique_ptr<HeldValueTable> _held; ///< outlives the heap, whose finalizers remove from it
    duk_context* _context;
};

} // namespace QDXHost
