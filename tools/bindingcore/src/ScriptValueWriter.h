// ScriptValueWriter.h - How the binding core makes script values; each engine adapter implements it.
#pragma once

#include "BoundExtension.h"

#include "WeakValue_QDX.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace QDXHost
{

/// A stack of new script values: every operation but SetElement adds one value on top.
class ScriptValueWriter
{
public:
    // Inline: a native call destroys one of each on every script call.
    virtual ~ScriptValueWriter() = default;

    virtual void Undefined() = 0;
    virtual void Null() = 0;
    virtual void Boolean(bool value) = 0;
    virtual void Integer(int value) = 0;
    virtual void Number(double value) = 0;
    virtual void Text(const std::wstring& value) = 0;
    /// An empty array of the given length, filled by SetElement.
    virtual void Array(std::size_t length) = 0;
    /// Moves the value on top into the array below it, at index.
    virtual void SetElement(std::size_t index) = 0;
    /// A script object that holds the value, with one accessor property per name; the accessors call
    /// ReadWrappedProperty and WriteWrappedProperty, and String() of the object is WrappedText.
    virtual void Wrapped(const std::shared_ptr<WeakValue>& value,
                         const std::vector<std::string>& propertyNames) = 0;
    /// The options object of extension: Wrapped, except that every assignment of a string key, known or
    /// not, goes through OptionsObject::Set, so that a script's mistake fails where it is made.
    virtual void Options(const BoundExtension& extension, const std::shared_ptr<WeakValue>& value,
                         const std::vector<std::string>& propertyNames) = 0;
};

} // namespace QDXHost
