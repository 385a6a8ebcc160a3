// ScalarSlot.h - Storage for one scalar argument, with the weak values that point to it.
#pragma once

#include "WeakValue_QDX.h"

#include <memory>

namespace QDXHost
{

/// A call writes the script's boolean or number here and passes one of the slot's weak values, which
/// point to the slot without owning it, so no value is allocated or freed per call. The weak values
/// must not outlive the call that uses them, and the slot must not move: keep slots where they stay.
class ScalarSlot
{
public:
    ScalarSlot();

    ScalarSlot(const ScalarSlot&) = delete;
    ScalarSlot& operator=(const ScalarSlot&) = delete;

    const std::shared_ptr<WeakValue>& Flag(bool value);
    const std::shared_ptr<WeakValue>& Integer(int value);
    const std::shared_ptr<WeakValue>& Number(double value);

private:
    bool _flag = false;
    int _integer = 0;
    double _number = 0;
    std::shared_ptr<WeakValue> _asFlag;
    std::shared_ptr<WeakValue> _asInteger;
    std::shared_ptr<WeakValue> _asNumber;
};

} // namespace QDXHost
