// PropertyManager_QDX.h - The properties of one command, by name.
#pragma once

#include "PropertyBase_QDX.h"
#include "QDXExport_QDX.h"
#include "detail/SortedNameMap_QDX.h"

#include <memory>
#include <string>

class WeakValue;

/// Properties ordered by byte-wise name; copies share the property implementations.
class QDX_API PropertyManager
{
public:
    using Map = QDXCommandsNamespace::SortedNameMap<PropertyBase>;
    using Iterator = Map::iterator;
    using ConstIterator = Map::const_iterator;

    /// Throws std::logic_error when a property of that name exists.
    void AddProperty(const PropertyBase& property);
    void AddProperty(PropertyBase&& property);

    bool CanPropertyBeSetFrom(const std::string& name, const std::shared_ptr<const WeakValue>& value);
    bool CanPropertyBeSetFrom(const std::string& name, const WeakValue& value);
    /// False, and the property unchanged, when the value cannot be extracted.
    bool SetPropertyFrom(const std::string& name, const std::shared_ptr<const WeakValue>& value);
    bool SetPropertyFrom(const std::string& name, const WeakValue& value);
    /// The property of the same name copies the given property's value.
    void SetPropertyFrom(const PropertyBase& property);
    void GetPropertyValue(const std::string& name, std::shared_ptr<WeakValue>& value) const;
    std::string GetPropertyStrongTypeName(const std::string& name) const;
    std::string GetPropertyStrongTypeDocName(const std::string& name) const;

    int GetSize() const { return static_cast<int>(_properties.size()); }
    ConstIterator Begin() const { return _properties.begin(); }
    ConstIterator End() const { return _properties.end(); }
    Iterator Begin() { return _properties.begin(); }
    Iterator End() { return _properties.end(); }
    ConstIterator Find(const std::string& name) const { return _properties.find(name); }

private:
    PropertyBase& ArgumentProperty(const std::string& name);
    const PropertyBase& TypedProperty(const std::string& name) const;

    Map _properties;
};
