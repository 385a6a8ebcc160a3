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

CallScratch::CallScratch(std::size_t count) : _storage(Acquire())
{
    try
    {
        while (_storage.slots.size() < count)
        {
            _storage.slots.emplace_back();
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
    _storage.values.clear();
    --Depth();
}

} // namespace QDXHost
