// CallScratch.h - The storage an extension call reuses instead of allocating it anew.
#pragma once

#include "ScalarSlot.h"

#include "WeakValue_QDX.h"

#include <cstddef>
#include <deque>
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
    explicit CallScratch(std::size_t count);
    ~CallScratch();

    CallScratch(const CallScratch&) = delete;
    CallScratch& operator=(const CallScratch&) = delete;

    std::vector<std::shared_ptr<WeakValue>>& Values() { return _storage.values; }
    ScalarSlot& Slot(std::size_t index) { return _storage.slots[index]; }

private:
    struct Storage
    {
        std::vector<std::shared_ptr<WeakValue>> values;
        std::deque<ScalarSlot> slots; // a deque, so that slots stay where their weak values point
    };
    static Storage& Acquire();

    Storage& _storage;
};

} // namespace QDXHost
