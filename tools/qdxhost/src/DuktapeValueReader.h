// DuktapeValueReader.h - One value of the Duktape stack as the binding core reads it.
#pragma once

#include "ScriptValueReader.h"

#include <duktape.h>

namespace QDXHost
{

/// Reads the value at a stack index; the index is made absolute, so values pushed while reading do not
/// move it. Reading an object runs no script code only when it holds no accessors and is no proxy: the
/// binding snapshots arguments before they are read.
class DuktapeValueReader final : public ScriptValueReader
{
public:
    DuktapeValueReader(duk_context* context, duk_idx_t index)
        : _context(context), _index(index >= 0 ? index : duk_normalize_index(context, index))
    {
    }

    ScriptKind Kind() const override;
    bool Boolean() const override;
    double Number() const override;
    std::wstring Text() const override;
    std::shared_ptr<WeakValue> Held() const override;
    const BoundExtension* Extension() const override;
    std::size_t Length() const override;
    void VisitElement(std::size_t index,
                      const std::function<void(const ScriptValueReader&)>& visit) const override;
    void VisitProperties(const std::function<void(const std::wstring& key, const ScriptValueReader& value)>&
                             visit) const override;

    /// The shared pointer a wrapped object owns, or null for any other value, an object that inherits
    /// from a wrapped one included.
    static std::shared_ptr<WeakValue>* HeldValue(duk_context* context, duk_idx_t index);

private:
    duk_context* _context;
    duk_idx_t _index;
};

} // namespace QDXHost
