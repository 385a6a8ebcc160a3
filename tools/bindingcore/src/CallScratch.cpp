// CallScratch.cpp - The storage an extension call reuses instead of allocating it anew.
#include "CallScratch.h"

namespace QDXHost
{
namespace
{

std::size_t& Depth()
{
    static std::size_t depth = 0;
    return depth;
}

} // namespace

CallScratch::Storage& CallScratch::Acquire()
{
    static std::vector<std::unique_ptr<Storage>> pool;
    if (pool.size() <= Depth())
    {
        pool.push_back(std::make_unique<Storage>());
    }
    return *pool[Depth()++];
}

CallScratch::CallScratch(std::size_t count) : _storage(Acquire()), _count(count)
{
    try
    {
        while (_storage.slots.size() < count)
        {
            _storage.slots.push_back(std::make_unique<ScalarSlot>());
        }
        _storage.values.reserve(count);
    }
    catch (...)
    {
        --Depth();
        throw;
    }
}

CallScratch::~CallScratch()
{
    std::vector<std::shared_ptr<WeakValue>>& values = _storage.values;
    const std::vector<std::unique_ptr<ScalarSlot>>& slots = _storage.slots;
    for (std::size_t index = 0; index < values.size(); ++index)
    {
        if (index >= slots.size() || !slots[index]->Owns(values[index]))
        {
            values[index].reset();
        }
    }
    for (std::size_t index = 0; index < _count; ++index)
    {
        slots[index]->Release();
    }
    --Depth();
}

} // namespace QDXHost
