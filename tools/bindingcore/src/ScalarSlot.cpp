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

std::shared_ptr<WeakValue> PointingTo(void* data, const std::string& typeName)
{
    return std::make_shared<WeakValue>(data, typeName, false);
}

} // namespace

ScalarSlot::ScalarSlot()
    : _asFlag(PointingTo(&_flag, BoolType::GetName())), _asInteger(PointingTo(&_integer, IntType::GetName())),
      _asNumber(PointingTo(&_number, DoubleType::GetName()))
{
}

const std::shared_ptr<WeakValue>& ScalarSlot::Flag(bool value)
{
    _flag = value;
    return _asFlag;
}

const std::shared_ptr<WeakValue>& ScalarSlot::Integer(int value)
{
    _integer = value;
    return _asInteger;
}

const std::shared_ptr<WeakValue>& ScalarSlot::Number(double value)
{
    _number = value;
    return _asNumber;
}

} // namespace QDXHost
