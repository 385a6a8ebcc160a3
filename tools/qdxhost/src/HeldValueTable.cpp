// HeldValueTable.cpp - The native values that the script objects of one Duktape heap hold.
#include "HeldValueTable.h"

namespace QDXHost
{

// Finds the native value of a script object by the object's heap pointer, in a table that Of
// reaches through the udata of the heap's memory functions, so the heap must be created with its
// HeldValueTable as udata. Add and AddAlias enter values; Remove takes out an object's entry
// together with its alias's.
HeldValueTable& HeldValueTable::Of(duk_context* context)
{
    duk_memory_functions functions{};
    duk_get_memory_functions(context, &functions);
    return *static_cast<HeldValueTable*>(functions.udata);
}

std::shared_ptr<WeakValue>* HeldValueTable::Find(duk_context* context, duk_idx_t index)
{
    if (_values.empty() || !duk_is_object(context, index))
    {
        return nullptr;
    }
    const auto found = _values.find(duk_get_heapptr(context, index));
    return found != _values.end() ? &found->second : nullptr;
}

void HeldValueTable::Add(void* object, const std::shared_ptr<WeakValue>& value)
{
    _values[object] = value;
}

// The alias is noted first and taken back if the copy fails, as when object holds no value and
// at() throws.
void HeldValueTable::AddAlias(void* alias, void* object)
{
    _aliases[object] = alias;
    try
    {
        _values[alias] = _values.at(object);
    }
    catch (...)
    {
        _aliases.erase(object);
        throw;
    }
}

void HeldValueTable::Remove(void* object) noexcept
{
    if (!_aliases.empty())
    {
        const auto alias = _aliases.find(object);
        if (alias != _aliases.end())
        {
            // Copied before the erase invalidates the iterator.
            void* aliasObject = alias->second;
            _aliases.erase(alias);
            Remove(aliasObject);
        }
    }
    const auto found = _values.find(object);
    if (found != _values.end())
    {
        // Moved out first: a destructor that reaches the table finds it consistent.
        const std::shared_ptr<WeakValue> value = std::move(found->second);
        _values.erase(found);
    }
}

} // namespace QDXHost
