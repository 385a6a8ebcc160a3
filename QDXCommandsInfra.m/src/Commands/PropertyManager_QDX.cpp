// PropertyManager_QDX.cpp - The properties of one command, by name.
#include "PropertyManager_QDX.h"

#include <stdexcept>
#include <utility>

namespace
{

// try_emplace leaves the property untouched when the name is taken, so the message can still read it.
template <class Property> void AddTo(PropertyManager::Map& properties, Property&& property)
{
    // The name belongs to the implementation, which a move of the handle passes on intact, so the
    // key can be read from it while the property is forwarded. An empty handle throws here, before
    // the map is touched.
    const std::string& name = property.GetName();
    // The first property of a name wins: adding "width" twice throws the second time and leaves
    // the first entry in place.
    if (!properties.try_emplace(name, std::forward<Property>(property)).second)
    {
        throw std::logic_error("Attempted to add a property with the same name (" + name +
                               ") as a previously added property.");
    }
}

} // namespace

// The stored copy shares its implementation with the caller's handle, so values set by name later
// are visible through that handle.
void PropertyManager::AddProperty(const PropertyBase& property)
{
    AddTo(_properties, property);
}

// After success the caller's handle is empty; after a duplicate name it is still usable.
void PropertyManager::AddProperty(PropertyBase&& property)
{
    AddTo(_properties, std::move(property));
}

// Lookup for the calls that test or set a value. It returns the stored handle itself and throws
// for an unknown name, so a false from those calls never means that the name is missing.
PropertyBase& PropertyManager::ArgumentProperty(const std::string& name)
{
    const Iterator found = _properties.find(name);
    if (found == _properties.end())
    {
        throw std::logic_error("Non-existent property name (" + name + ") in argument list.");
    }
    return found->second;
}

// Const lookup for the type name queries, with its own message.
const PropertyBase& PropertyManager::TypedProperty(const std::string& name) const
{
    const ConstIterator found = _properties.find(name);
    if (found == _properties.end())
    {
        throw std::logic_error("Could not find property (" + name + ").");
    }
    return found->second;
}

bool PropertyManager::CanPropertyBeSetFrom(const std::string& name,
                                           const std::shared_ptr<const WeakValue>& value)
{
    return ArgumentProperty(name).CanBeSetFrom(value);
}

bool PropertyManager::CanPropertyBeSetFrom(const std::string& name, const WeakValue& value)
{
    return ArgumentProperty(name).CanBeSetFrom(value);
}

bool PropertyManager::SetPropertyFrom(const std::string& name, const std::shared_ptr<const WeakValue>& value)
{
    return ArgumentProperty(name).SetFrom(value);
}

bool PropertyManager::SetPropertyFrom(const std::string& name, const WeakValue& value)
{
    return ArgumentProperty(name).SetFrom(value);
}

// The name comes from the property passed in. The entry keeps its own handle and is given the
// other's value, so handles copied from it earlier stay bound to the same implementation.
void PropertyManager::SetPropertyFrom(const PropertyBase& property)
{
    const Iterator found = _properties.find(property.GetName());
    if (found == _properties.end())
    {
        throw std::logic_error("Property name mismatch");
    }
    found->second.SetFrom(property);
}

// Does its own lookup because ArgumentProperty is not const and words its error for argument
// lists.
void PropertyManager::GetPropertyValue(const std::string& name, std::shared_ptr<WeakValue>& value) const
{
    const ConstIterator found = _properties.find(name);
    if (found == _properties.end())
    {
        throw std::logic_error("Attempted to access non-existent property (" + name + ") by name.");
    }
    found->second.GetInto(value);
}

std::string PropertyManager::GetPropertyStrongTypeName(const std::string& name) const
{
    return TypedProperty(name).GetTypeName();
}

std::string PropertyManager::GetPropertyStrongTypeDocName(const std::string& name) const
{
    return TypedProperty(name).GetTypeDocName();
}
