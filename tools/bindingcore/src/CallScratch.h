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
/// nested calls, kept for the next call at that depth, so a call allocates neither. The vector keeps
/// the slots' own weak values for the next call, so passing a scalar argument counts no reference up
/// or down; everything else it and the slots hold is let go when the object goes.
class CallScratch
{
public:
    /// Room for count arguments.
    explicit CallScratch(std::size_t count);
    ~CallScratch();

    CallScratch(const CallScratch&) = delete;
    CallScratch& operator=(const CallScratch&) = delete;

    /// The next argument.
    void Append(const std::shared_ptr<WeakValue>& value)
    {
        std::vector<std::shared_ptr<WeakValue>>& values = _storage.values;
        if (_appended == values.size())
        {
            values.push_back(value);
        }
        else if (values[_appended] != value)
        {
            values[_appended] = value;
        }
        ++_appended;
    }
    /// The arguments appended so far; what an earlier call at this depth left beyond them is not passed.
    std::vector<std::shared_ptr<WeakValue>>& Values()
    {
        _storage.values.resize(_appended);
        return _storage.values;
    }
    ScalarSlot& Slot(std::size_t index) { return *_storage.slots[index]; }

private:
    struct Storage
    {
        std::vector<std::shared_ptr<WeakValue>> values;
        std::vector<std::unique_ptr<ScalarSlot>> slots; // slots stay where their weak values point
    };
    static Storage& Acquire();

    Storage& _storage;
    std::size_t _count;
    std::size_t _appended = 0;
};

} // namespace QDXHost
