// ScriptArguments.h - The arguments of one script call; each engine adapter implements it.
#pragma once

#include "ScriptValueReader.h"

#include "WeakValue_QDX.h"

#include <cstddef>
#include <memory>
#include <string>

namespace QDXHost
{

/// What a single read tells of an argument: a boolean or a number with its value, or neither.
struct ScalarArgument
{
    enum class Kind : unsigned char
    {
        Neither,
        Boolean,
        Number
    };
    Kind kind;
    double value; ///< a boolean as 0 or 1
};

class ScriptArguments
{
public:
    // Inline: a native call destroys one of each on every script call.
    virtual ~ScriptArguments() = default;

    virtual std::size_t Count() const = 0;
    /// Booleans and numbers, the commonest arguments, without a reader; the core reads every other
    /// argument through Argument(index).
    virtual ScalarArgument Scalar(std::size_t index) const = 0;
    /// The reader of one argument; it may be reused, so it is valid until the next call.
    virtual const ScriptValueReader& Argument(std::size_t index) const = 0;
    /// Sets a property of the plain object passed as the last argument, after the command ran: the
    /// output values of a plain options object. The adapter writes the value with ValueRules::Write.
    virtual void WriteBack(const std::wstring& key, const std::shared_ptr<WeakValue>& value) = 0;
    /// Before the command runs: whether WriteBack of key can succeed, that is whether the plain object
    /// is extensible or has the key writable (or with a setter). Must run no script code. The default
    /// says yes, for an adapter whose WriteBack reports a refusal itself.
    virtual bool AcceptsWriteBack(const std::wstring& key) const;
};

} // namespace QDXHost
