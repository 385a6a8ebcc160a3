// ScriptValueReader.h - What the binding core reads of one script value; each engine adapter implements it.
#pragma once

#include "WeakValue_QDX.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace QDXHost
{

struct BoundExtension;

/// The kinds of script value the core tells apart; Object is every object that is no array and no
/// function, wrapped native values included.
enum class ScriptKind
{
    Undefined,
    Null,
    Boolean,
    Number,
    String,
    Array,
    Function,
    Object
};

/// A view of one script value. The core calls only the operations that fit the value's kind. Reading
/// must run no script code (no getters, no proxy traps): an adapter whose engine could run some copies
/// arrays and plain objects first.
class ScriptValueReader
{
public:
    // Inline: a native call destroys one of each on every script call.
    virtual ~ScriptValueReader() = default;

    virtual ScriptKind Kind() const = 0;
    virtual bool Boolean() const = 0;
    virtual double Number() const = 0;
    virtual std::wstring Text() const = 0;

    /// The weak value a wrapped object holds (an options object, a value a command returned), or null.
    virtual std::shared_ptr<WeakValue> Held() const = 0;
    /// The extension a function of the namespace calls, or null for any other value.
    virtual const BoundExtension* Extension() const = 0;

    /// Arrays: the length, and a visit of one element.
    virtual std::size_t Length() const = 0;
    virtual void VisitElement(std::size_t index,
                              const std::function<void(const ScriptValueReader&)>& visit) const = 0;

    /// Objects and functions: every own enumerable property with its value, in the engine's order.
    virtual void VisitProperties(
        const std::function<void(const std::wstring& key, const ScriptValueReader& value)>& visit) const = 0;
};

} // namespace QDXHost
