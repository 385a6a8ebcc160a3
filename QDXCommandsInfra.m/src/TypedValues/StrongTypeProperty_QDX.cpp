// StrongTypeProperty_QDX.cpp - Named properties that a strong type publishes to the script world.
#include "StrongTypeProperty_QDX.h"

#include "TypedValues/NameRules_QDX.h"
#include "WeakValue_QDX.h"

#include <stdexcept>

namespace QDXCommandsNamespace
{

// Splits a property into an implementation, which holds the checked name and the description and
// does the setting, and StrongTypePropertyBase, a handle that forwards to it. The manager stores
// handles by name and returns copies of them.
StrongTypePropertyImplBase::StrongTypePropertyImplBase(const std::string& name,
                                                       const std::wstring& description)
    : _name(Internal::CheckedName(name, "strong type property")), _description(description)
{
}

StrongTypePropertyImplBase::~StrongTypePropertyImplBase() = default;

void StrongTypePropertyImplBase::SetFrom(void* object, const std::shared_ptr<const WeakValue>& value) const
{
    // The implementation reports an unsuitable value by returning false; this wrapper turns that
    // into an exception naming the property and the value's type.
    if (!SetFromImpl(object, value))
    {
        // A missing weak value is named like the null weak value: without a type.
        const std::string typeName = value ? value->GetRootName() : std::string();
        throw std::invalid_argument("Failed to set property " + _name + " from variable of type " + typeName);
    }
}

StrongTypePropertyBase::StrongTypePropertyBase() = default;

// A null pointer is accepted at this point and only reported when GetImpl is first called.
StrongTypePropertyBase::StrongTypePropertyBase(StrongTypePropertyImplBase* impl) : _impl(impl) {}

StrongTypePropertyBase::~StrongTypePropertyBase() = default;

const StrongTypePropertyImplBase& StrongTypePropertyBase::GetImpl() const
{
    if (!_impl)
    {
        throw std::logic_error("Attempted to use uninitialized StrongTypePropertyBase object.");
    }
    return *_impl;
}

StrongTypePropertyImplBase& StrongTypePropertyBase::GetImpl()
{
    // Reuses the null check of the const version. Casting const away is valid because the handle
    // was given a non-const implementation.
    return const_cast<StrongTypePropertyImplBase&>(
        static_cast<const StrongTypePropertyBase&>(*this).GetImpl());
}

void StrongTypePropertyManager::Add(const StrongTypePropertyBase& property)
{
    // Insert reports a taken name by returning false, which becomes an exception here.
    if (!Insert(property.GetName(), StrongTypePropertyBase(property)))
    {
        throw std::logic_error(
            "Attempted to add a StrongTypeProperty with the same name as a previously added "
            "StrongTypeProperty.");
    }
}

StrongTypePropertyBase StrongTypePropertyManager::Get(const std::string& name) const
{
    const StrongTypePropertyBase* property = Find(name);
    if (property == nullptr)
    {
        throw std::logic_error("Attempted to access a non-existent property \"" + name + "\".");
    }
    return *property;
}

IPropertyRegisterHelper::~IPropertyRegisterHelper() = default;

} // namespace QDXCommandsNamespace
