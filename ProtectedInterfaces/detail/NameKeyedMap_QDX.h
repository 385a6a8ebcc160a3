// NameKeyedMap_QDX.h - The name-ordered map behind the member collections of strong types.
#pragma once

#include <map>
#include <string>
#include <utility>

namespace QDXCommandsNamespace
{
namespace Detail
{

/// Entries by name in byte-wise order; the collections built on it add their insertion and lookup
/// with their own messages.
template <class Entry> class NameKeyedMap
{
public:
    using Map = std::map<std::string, Entry>;
    using ConstIterator = typename Map::const_iterator;
    using Iterator = typename Map::iterator;

    bool Contains(const std::string& name) const { return _entries.find(name) != _entries.end(); }
    int GetSize() const { return static_cast<int>(_entries.size()); }
    ConstIterator Begin() const { return _entries.begin(); }
    ConstIterator End() const { return _entries.end(); }

protected:
    /// False, and nothing inserted, when the name is taken.
    bool Insert(const std::string& name, Entry&& entry)
    {
        return _entries.try_emplace(name, std::move(entry)).second;
    }
    /// A new default entry to fill in, or null, and nothing inserted, when the name is taken.
    Entry* InsertEmpty(const std::string& name)
    {
        auto inserted = _entries.try_emplace(name);
        return inserted.second ? &inserted.first->second : nullptr;
    }
    /// Null when absent.
    const Entry* Find(const std::string& name) const
    {
        auto found = _entries.find(name);
        return found == _entries.end() ? nullptr : &found->second;
    }
    Iterator BeginMutable() { return _entries.begin(); }
    Iterator EndMutable() { return _entries.end(); }

private:
    Map _entries;
};

} // namespace Detail
} // namespace QDXCommandsNamespace
