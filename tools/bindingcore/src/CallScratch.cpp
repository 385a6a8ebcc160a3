// CallScratch.cpp - The storage an extension call reuses instead of allocating it anew.
#include "CallScratch.h"

namespace QDXHost
{

// A plain static rather than one made on first use, so that a call passes no guard; it starts empty.
CallScratch::Pool CallScratch::_pool;

// Only the first call at a depth and a call with more arguments than any before at its depth come here.
CallScratch::Storage& CallScratch::AcquireGrown(std::size_t count)
{
    if (_pool.depth == _pool.storages.size())
    {
        _pool.storages.push_back(std::make_unique<Storage>());
    }
    Storage& storage = *_pool.storages[_pool.depth];
    storage.values.reserve(count);
    while (storage.slots.size() < count)
    {
        storage.slots.push_back(std::make_unique<ScalarSlot>());
    }
    ++_pool.depth;
    return storage;
}

} // namespace QDXHost
