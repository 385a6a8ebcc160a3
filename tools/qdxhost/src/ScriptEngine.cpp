// ScriptEngine.cpp - One Duktape heap: evaluation of programs and the report of what they threw.
#include "ScriptEngine.h"

#include "HeldValueTable.h"
#include "HostProgram.h"

#include <duktape.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace QDXHost
{
namespace
{

// Compiles and runs script source on one Duktape heap and turns whatever it throws into plain
// strings. Both evaluators compile and call in protected mode, which leaves one value, a result or
// an error, to be popped. While an error is still on the stack, DescribeTop copies it into a
// ScriptFailure, which FormatFailure then renders for printing. An error raised outside any
// protected call ends here: the handler prints and aborts, because Duktape does not allow a fatal
// handler to return.
void FatalHandler(void* /*userData*/, const char* message)
{
    std::fprintf(stderr, "%s: fatal script engine error: %s\n", ProgramName().c_str(),
                 message != nullptr ? message : "");
    std::fflush(stderr);
    std::abort();
}

// Runs under duk_safe_call, so a getter that throws while the error is read cannot escape.
duk_ret_t ReadFailure(duk_context* context, void* userData)
{
    auto& failure = *static_cast<ScriptFailure*>(userData);
    // duk_safe_to_string replaces its operand with the string, so it works on a copy and the
    // properties are still read from the original.
    duk_dup_top(context);
    failure.text = duk_safe_to_string(context, -1);
    duk_pop(context);
    failure.message = failure.text;
    if (!duk_is_object(context, -1))
    {
        return 0;
    }
    // The read pushes a value even when the property is absent, so the pop below is unconditional.
    if (duk_get_prop_string(context, -1, "message") && duk_is_string(context, -1))
    {
        failure.message = duk_get_string(context, -1);
    }
    duk_pop(context);
    if (duk_get_prop_string(context, -1, "details") && duk_is_string(context, -1))
    {
        failure.details = duk_get_string(context, -1);
    }
    duk_pop(context);
    if (duk_get_prop_string(context, -1, "fileName") && duk_is_string(context, -1))
    {
        failure.fileName = duk_get_string(context, -1);
    }
    duk_pop(context);
    if (duk_get_prop_string(context, -1, "lineNumber") && duk_is_number(context, -1))
    {
        failure.line = static_cast<int>(duk_get_number(context, -1));
    }
    duk_pop(context);
    return 0;
}

std::string WithoutFinalLineFeed(const std::string& text)
{
    return !text.empty() && text.back() == '\n' ? text.substr(0, text.size() - 1) : text;
}

} // namespace

ScriptEngine::ScriptEngine()
    : _held(std::make_unique<HeldValueTable>()),
      _context(duk_create_heap(nullptr, nullptr, nullptr, _held.get(), &FatalHandler))
{
    // The destructor does not run when the constructor throws, so no null heap is destroyed; _held
    // is released as a member.
    if (_context == nullptr)
    {
        throw std::runtime_error("Could not create the script engine.");
    }
}

ScriptEngine::~ScriptEngine()
{
    duk_destroy_heap(_context);
}

void ScriptEngine::DescribeTop(duk_context* context, ScriptFailure& failure)
{
    failure = ScriptFailure();
    duk_dup_top(context);
    // The safe call swaps the copy for one result, undefined or the new error. Popping that leaves
    // the caller's value on top.
    if (duk_safe_call(context, &ReadFailure, &failure, 1, 1) != DUK_EXEC_SUCCESS)
    {
        failure.text = failure.message = "unreadable script error";
    }
    duk_pop(context);
}

std::string ScriptEngine::FormatFailure(const ScriptFailure& failure)
{
    std::string out;
    if (!failure.fileName.empty())
    {
        out += failure.fileName + ":" + std::to_string(failure.line) + ": ";
    }
    // One line feed is dropped and one added: "Error: x" and "Error: x\n" both give a single ended
    // line.
    out += WithoutFinalLineFeed(failure.text) + "\n";
    if (!failure.details.empty())
    {
        out += WithoutFinalLineFeed(failure.details) + "\n";
    }
    return out;
}

bool ScriptEngine::Evaluate(const std::string& source, const std::string& fileName, ScriptFailure& failure)
{
    duk_push_lstring(_context, source.data(), source.size());
    duk_push_lstring(_context, fileName.data(), fileName.size());
    // A failed compilation leaves its error where the function would be, and && then skips the
    // call. Either way one value is on top.
    const bool succeeded =
        duk_pcompile(_context, 0) == DUK_EXEC_SUCCESS && duk_pcall(_context, 0) == DUK_EXEC_SUCCESS;
    if (!succeeded)
    {
        DescribeTop(_context, failure);
    }
    duk_pop(_context);
    return succeeded;
}

std::string ScriptEngine::EvaluateToString(const std::string& expression)
{
    duk_push_lstring(_context, expression.data(), expression.size());
    duk_push_string(_context, "eval");
    // Compiled as eval code, the source yields the value of its last expression: "1 + 2" returns
    // "3".
    if (duk_pcompile(_context, DUK_COMPILE_EVAL) != DUK_EXEC_SUCCESS ||
        duk_pcall(_context, 0) != DUK_EXEC_SUCCESS)
    {
        ScriptFailure failure;
        DescribeTop(_context, failure);
        // The text is already copied into failure, so the stack can be balanced before the C++
        // exception leaves.
        duk_pop(_context);
        throw std::runtime_error(failure.text);
    }
    std::string result = duk_safe_to_string(_context, -1);
    duk_pop(_context);
    return result;
}

} // namespace QDXHost
