// ScalarSlot.h - Storage for one scalar argument, with the weak values that point to it.
#pragma once

#include "WeakValue_QDX.h"

#include <memory>

namespace QDXHost
{

/// A call writes the script's boolean or number here and passes one of the slot's weak values. The
/// slot owns them, and the pointers it hands out own nothing (they have no control block), so passing
/// a scalar allocates nothing and counts no references. A weak value must not be kept beyond the call
/// that uses it, and the slot must not move: keep slots where they stay.
class ScalarSlot
{
public:
    ScalarSlot();

    ScalarSlot(const ScalarSlot&) = delete;
    ScalarSlot& operator=(const ScalarSlot&) = delete;

    const std::shared_ptr<WeakValue>& Flag(bool value)
    {
        _flag = value;
        return _asFlag;
    }
    const std::shared_ptr<WeakValue>& Integer(int value)
    {
        _integer = value;
        return _asInteger;
    }
    const std::shared_ptr<WeakValue>& Number(double value)
    {
        _number = value;
        return _asNumber;
    }

private:
    bool _flag = false;
    int _integer = 0;
    double _number = 0;
    WeakValue _flagValue;
    WeakValue _integerValue;
    WeakValue _numberValue;
    std::shared_ptr<WeakValue> _asFlag;
    std::shared_ptr<WeakValue> _asInteger;
    std::shared_ptr<WeakValue> _asNumber;
};

} // namespace QDXHost
