// HeldValueTable.h - The native values that the script objects of one Duktape heap hold.
#pragma once

#include "WeakValue_QDX.h"

#include <duktape.h>

#include <memory>
#include <unordered_map>

namespace QDXHost
{

/// Keyed by the object's heap pointer, so that a value belongs to the object it was made for alone: an
/// object that inherits from it, or one a script copied a hidden property into, holds nothing, and no
/// script can reach or replace the shared pointer. The heap's engine owns the table; entries the
/// finalizers did not remove go with it, after the heap.
class HeldValueTable
{
public:
    /// The table of the heap the context belongs to.
    static HeldValueTable& Of(duk_context* context);

    /// The value the object at index holds, or null; runs no script code and never throws.
    std::shared_ptr<WeakValue>* Find(duk_context* context, duk_idx_t index);
    void Add(void* object, const std::shared_ptr<WeakValue>& value);
    /// Another object holds the value of object too, until object's entry is removed.
    void AddAlias(void* alias, void* object);
    void Remove(void* object) noexcept;

private:
    std::unordered_map<void*, std::shared_ptr<WeakValue>> _values;
    std::unordered_map<void*, void*> _aliases; // object -> alias
};

} // namespace QDXHost
