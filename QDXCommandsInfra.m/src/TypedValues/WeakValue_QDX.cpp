// WeakValue_QDX.cpp - Type-erased values that cross into the script world.
#include "WeakValue_QDX.h"

#include "QDXContract_QDX.h"
#include "StrongTypeBase_QDX.h"

#include <cstring>
#include <stdexcept>
#include <vector>

const std::string WeakValue::_vectorName = WeakValue::GetVectorName();
const std::string WeakValue::_nullableName = WeakValue::GetNullableName();

namespace
{
using WeakValueVector = std::vector<std::shared_ptr<WeakValue>>;
}

WeakValue::WeakValue(void*& data, const std::string& typeName, bool ownsData)
    : _data(data), _typeName(typeName), _ownsData(ownsData), _inlineBytes(), _heapCopy(nullptr)
{
    if (ownsData)
    {
        data = nullptr;
    }
}

void WeakValue::ThrowUnfitInlineCopy()
{
    throw std::logic_error("A value kept inside a WeakValue must fit its buffer and have a heap copy.");
}

WeakValue::WeakValue(void*& data, const std::string& typeName,
                     const QDXCommandsNamespace::StrongTypeBase& type)
    : WeakValue(data, typeName, true)
{
    const KnownType known{&type, QDXCommandsNamespace::StrongTypeBase::RegistryGeneration()};
    std::memcpy(_inlineBytes, &known, sizeof(known));
}

WeakValue::~WeakValue()
{
    // An inline value is trivially destructible and goes with the object.
    if (_ownsData && _data != nullptr && !IsInline())
    {
        if (_typeName == GetVectorName())
        {
            delete static_cast<WeakValueVector*>(_data);
        }
        else
        {
            // A contract violation here (unknown type, pointer not nulled) cannot leave a destructor;
            // the value then stays allocated.
            try
            {
                KnownType known{};
                std::memcpy(&known, _inlineBytes, sizeof(known));
                QDXCommandsNamespace::StrongTypeBase::Delete(_data, _typeName, known.type, known.generation);
                QDX_CONTRACT_ASSERT(_data == nullptr, nullptr);
            }
            catch (...)
            {
            }
        }
    }
    _data = nullptr;
}

std::shared_ptr<WeakValue> WeakValue::CreateNullWeakValue()
{
    void* data = nullptr;
    return std::make_shared<WeakValue>(data, std::string(), false);
}

bool WeakValue::GetData(const std::string& typeName, void*& data) const
{
    if (typeName == _typeName)
    {
        data = _data;
        return true;
    }
    if (_typeName != GetVectorName())
    {
        return false;
    }
    if (_data == nullptr)
    {
        throw std::logic_error("Null pointer in vector weak value object");
    }
    const WeakValueVector& elements = *static_cast<const WeakValueVector*>(_data);
    if (elements.size() != 1 || !elements.front())
    {
        return false;
    }
    return elements.front()->GetData(typeName, data);
}

void* WeakValue::ReleaseData()
{
    if (!_ownsData)
    {
        throw std::logic_error("Attempted to release unowned data from WeakValue");
    }
    if (IsInline())
    {
        _data = _heapCopy(_inlineBytes);
    }
    _ownsData = false;
    return _data;
}

// The names are made on first use and never destroyed, so that code running during static
// initialisation or destruction, before this file's statics are set or after they are gone, reads them.
const std::string& WeakValue::GetVectorName()
{
    static const std::string& name = *new std::string("VectorOf");
    return name;
}

const std::string& WeakValue::GetNullableName()
{
    static const std::string& name = *new std::string("Nullable");
    return name;
}
