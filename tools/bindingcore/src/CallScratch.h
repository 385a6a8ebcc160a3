// CallScratch.h - The storage an extension call reuses instead of allocating it anew.
#pragma once

#include "ScalarSlot.h"

#include "WeakValue_QDX.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace QDXHost
{

/// While it lives, the argument vector and the scalar slots of one call: there is one set per depth of
/// nested calls, kept for the next call at that depth, so a call allocates neither. The vector is
/// emptied when the object goes, before the slots that its weak values point to are reused.
class CallScratch
{
public:
    /// Room for count arguments.
    explicit CallScratch(std::size_t count) : _storage(Acquire(count)) {}
    ~CallScratch()
    {
        _storage.values.clear();
        --_pool.depth;
    }

    CallScratch(const CallScratch&) = delete;
    CallScratch& operator=(const CallScratch&) = delete;

    std::vector<std::shared_ptr<WeakValue>>& Values() { return _storage.values; }
    ScalarSlot& Slot(std::size_t index) { return *_storage.slots[index]; }

private:
    struct Storage
    {
        std::vector<std::shared_ptr<WeakValue>> values; // its capacity is at least the number of slots
        std::vector<std::unique_ptr<ScalarSlot>> slots; // each on its own, so that slots never move
    };
    struct Pool
    {
        std::vector<std::unique_ptr<Storage>> storages; // one per depth of nested calls
        std::size_t depth = 0;
    };
    static Storage& Acquire(std::size_t count)
    {
        if (_pool.depth < _pool.storages.size() && _pool.storages[_pool.depth]->slots.size() >= count)
        {
            return *_pool.storages[_pool.depth++];
        }
        return AcquireGrown(count);
    }
    static Storage& AcquireGrown(std::size_t count);

    static Pool _pool;

    Storage& _storage;
};

} // namespace QDXHost
