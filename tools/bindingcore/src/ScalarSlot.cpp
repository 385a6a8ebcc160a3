// ScalarSlot.cpp - Storage for one scalar argument, with the weak values that point to it.
#include "ScalarSlot.h"

#include "StandardTypes_QDX.h"

using QDXCommandsNamespace::BoolType;
using QDXCommandsNamespace::DoubleType;
using QDXCommandsNamespace::IntType;

namespace QDXHost
{
namespace
{

WeakValue PointingTo(void* data, const std::string& typeName)
{
    return WeakValue(data, typeName, false);
}

// The aliasing constructor with an empty owner: a pointer that shares no ownership.
std::shared_ptr<WeakValue> Unowned(WeakValue& value)
{
    return std::shared_ptr<WeakValue>(std::shared_ptr<WeakValue>(), &value);
}

} // namespace

ScalarSlot::ScalarSlot()
    : _flagValue(PointingTo(&_flag, BoolType::GetName())),
      _integerValue(PointingTo(&_integer, IntType::GetName())),
      _numberValue(PointingTo(&_number, DoubleType::GetName())), _asFlag(Unowned(_flagValue)),
      _asInteger(Unowned(_integerValue)), _asNumber(Unowned(_numberValue))
{
}

} // namespace QDXHost
