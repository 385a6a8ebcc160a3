// SortedNameMap_QDX.h - A small map by name kept as one sorted array.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace QDXCommandsNamespace
{

/// Entries in byte-wise order of their names, stored contiguously: a command registers a handful of
/// properties on every construction, and one array costs one allocation where a tree costs one per
/// entry. Inserting invalidates iterators and references, as for a vector.
template <class Value> class SortedNameMap
{
public:
    using value_type = std::pair<std::string, Value>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }

    iterator find(const std::string& name) { return Found(LowerBound(name), name); }
    const_iterator find(const std::string& name) const
    {
        const_iterator position = LowerBound(name);
        return position != _entries.end() && position->first == name ? position : _entries.end();
    }

    /// Inserts a value made from the arguments unless the name is taken; the arguments are then unused.
    template <class... Arguments>
    std::pair<iterator, bool> try_emplace(const std::string& name, Arguments&&... arguments)
    {
        iterator position = LowerBound(name);
        if (position != _entries.end() && position->first == name)
        {
            return {position, false};
        }
        if (_entries.capacity() == 0)
        {
            const std::ptrdiff_t offset = position - _entries.begin();
            _entries.reserve(InitialCapacity);
            position = _entries.begin() + offset;
        }
        position = _entries.emplace(position, std::piecewise_construct, std::forward_as_tuple(name),
                                    std::forward_as_tuple(std::forward<Arguments>(arguments)...));
        return {position, true};
    }

private:
    static constexpr std::size_t InitialCapacity = 8;

    iterator LowerBound(const std::string& name)
    {
        return std::lower_bound(_entries.begin(), _entries.end(), name,
                                [](const value_type& entry, const std::string& key)
                                { return entry.first < key; });
    }
    const_iterator LowerBound(const std::string& name) const
    {
        return std::lower_bound(_entries.begin(), _entries.end(), name,
                                [](const value_type& entry, const std::string& key)
                                { return entry.first < key; });
    }
    iterator Found(iterator position, const std::string& name)
    {
        return position != _entries.end() && position->first == name ? position : _entries.end();
    }

    std::vector<value_type> _entries;
};

} // namespace QDXCommandsNamespace
