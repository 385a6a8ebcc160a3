// IndexedNameMap_QDX.h - A name-ordered map that finds an exact name through a hash index.
#pragma once

#include "detail/SameName_QDX.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace QDXCommandsNamespace
{
namespace Detail
{

/// Hashes a name from its length and a few of its bytes, without a loop: the names of one map are few
/// and differ early or late, and a collision costs only one more comparison.
struct FewBytesNameHash
{
    std::size_t operator()(std::string_view name) const noexcept
    {
        const std::size_t size = name.size();
        const char* bytes = name.data();
        std::uint64_t head = 0;
        std::uint64_t tail = 0;
        if (size >= 8)
        {
            std::memcpy(&head, bytes, 8);
            std::memcpy(&tail, bytes + size - 8, 8);
        }
        else if (size >= 4)
        {
            std::uint32_t first = 0;
            std::uint32_t last = 0;
            std::memcpy(&first, bytes, 4);
            std::memcpy(&last, bytes + size - 4, 4);
            head = first;
            tail = last;
        }
        else if (size > 0)
        {
            head = static_cast<unsigned char>(bytes[0]);
            tail = (std::uint64_t(static_cast<unsigned char>(bytes[size / 2])) << 8) |
                   static_cast<unsigned char>(bytes[size - 1]);
        }
        const std::uint64_t mixed = (head ^ (tail * 0x9E3779B97F4A7C15ULL) ^ size) * 0xC2B2AE3D27D4EB4FULL;
        return static_cast<std::size_t>(mixed ^ (mixed >> 29));
    }
};

/// The entries of a std::map by name, in its byte-wise order, with the same members for walking,
/// inserting and erasing; find goes through an open-addressed hash index of the same entries instead
/// of the tree. Every change goes through these members, so the index always holds exactly the map's
/// entries; it grows by doubling, so an entry costs no allocation of its own beyond its tree node.
template <class Value> class IndexedNameMap
{
public:
    using Map = std::map<std::string, Value>;
    using key_type = typename Map::key_type;
    using mapped_type = typename Map::mapped_type;
    using value_type = typename Map::value_type;
    using iterator = typename Map::iterator;
    using const_iterator = typename Map::const_iterator;

    IndexedNameMap() = default;
    // The index holds iterators into this map's own nodes.
    IndexedNameMap(const IndexedNameMap&) = delete;
    IndexedNameMap& operator=(const IndexedNameMap&) = delete;

    /// The entries as a plain map, for a copy.
    operator const Map&() const { return _entries; }

    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    const_iterator cbegin() const { return _entries.cbegin(); }
    const_iterator cend() const { return _entries.cend(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }

    iterator find(std::string_view name)
    {
        const std::size_t slot = SlotOf(name);
        return slot == NoSlot ? _entries.end() : _slots[slot];
    }
    const_iterator find(std::string_view name) const
    {
        const std::size_t slot = SlotOf(name);
        return slot == NoSlot ? _entries.cend() : const_iterator(_slots[slot]);
    }

    /// Inserts a value made from the arguments unless the name is taken; the arguments are then unused.
    template <class Key, class... Arguments>
    std::pair<iterator, bool> try_emplace(Key&& name, Arguments&&... arguments)
    {
        auto inserted = _entries.try_emplace(std::forward<Key>(name), std::forward<Arguments>(arguments)...);
        if (inserted.second)
        {
            Index(inserted.first);
        }
        return inserted;
    }

    mapped_type& operator[](const std::string& name) { return try_emplace(name).first->second; }

    iterator erase(const_iterator position)
    {
        Unindex(SlotOf(position->first));
        return _entries.erase(position);
    }
    iterator erase(iterator position) { return erase(const_iterator(position)); }
    std::size_t erase(const std::string& name)
    {
        const iterator position = find(name);
        if (position == _entries.end())
        {
            return 0;
        }
        erase(position);
        return 1;
    }

private:
    static constexpr std::size_t NoSlot = ~std::size_t(0);
    static constexpr std::size_t FirstSlotCount = 8;

    std::size_t Mask() const { return _slots.size() - 1; }
    std::size_t HomeSlot(std::string_view name) const { return FewBytesNameHash()(name) & Mask(); }

    std::size_t SlotOf(std::string_view name) const
    {
        if (_slots.empty())
        {
            return NoSlot;
        }
        for (std::size_t slot = HomeSlot(name);; slot = (slot + 1) & Mask())
        {
            const iterator entry = _slots[slot];
            if (entry == FreeSlot())
            {
                return NoSlot;
            }
            if (SameName(entry->first, name))
            {
                return slot;
            }
        }
    }

    iterator FreeSlot() const { return _free; }

    void Place(iterator entry)
    {
        std::size_t slot = HomeSlot(entry->first);
        while (_slots[slot] != FreeSlot())
        {
            slot = (slot + 1) & Mask();
        }
        _slots[slot] = entry;
    }

    // At most half the slots are taken, so that a search ends soon at a free one.
    void Index(iterator entry)
    {
        if (_entries.size() * 2 <= _slots.size())
        {
            Place(entry);
            return;
        }
        try
        {
            std::vector<iterator> grown(_slots.empty() ? FirstSlotCount : _slots.size() * 2, FreeSlot());
            _slots.swap(grown);
        }
        catch (...)
        {
            _entries.erase(entry);
            throw;
        }
        for (iterator each = _entries.begin(); each != _entries.end(); ++each)
        {
            Place(each);
        }
    }

    // Moves back the entries after the freed slot that would otherwise no longer be found.
    void Unindex(std::size_t freed)
    {
        _slots[freed] = FreeSlot();
        for (std::size_t slot = (freed + 1) & Mask(); _slots[slot] != FreeSlot(); slot = (slot + 1) & Mask())
        {
            const std::size_t home = HomeSlot(_slots[slot]->first);
            const bool reachable =
                freed <= slot ? (freed < home && home <= slot) : (freed < home || home <= slot);
            if (!reachable)
            {
                _slots[freed] = _slots[slot];
                _slots[slot] = FreeSlot();
                freed = slot;
            }
        }
    }

    Map _entries;
    // The map's end() never moves, and the class can be neither copied nor moved.
    iterator _free = _entries.end();
    std::vector<iterator> _slots;
};

} // namespace Detail
} // namespace QDXCommandsNamespace
