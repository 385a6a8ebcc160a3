// RegisteredServiceSet_QDX.h - Finding a service set through a registered collection getter.
#pragma once

#include "QDXServiceSetCollectionBase_QDX.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace QDXCommandsNamespace
{
namespace Internal
{

/// Counts the registrations of collection getters, so that a cached lookup knows when to look again.
std::uint64_t CollectionGetterGeneration();

/// The getter registered under one name, looked up again only after a getter was registered since.
class CachedCollectionGetter
{
public:
    explicit CachedCollectionGetter(std::string name) : _name(std::move(name)) {}

    QDXServiceSetCollectionBase::ServiceSetCollectionGetFunction Get()
    {
        const std::uint64_t generation = CollectionGetterGeneration();
        if (generation != _generation)
        {
            _function = QDXServiceSetCollectionBase::GetServiceSetCollectionGetFunction(_name);
            _generation = generation;
        }
        return _function;
    }

private:
    std::string _name;
    std::uint64_t _generation = ~std::uint64_t(0);
    QDXServiceSetCollectionBase::ServiceSetCollectionGetFunction _function = nullptr;
};

/// The one cache of the "GetApplicationCollection" getter, which every call reaches twice.
CachedCollectionGetter& ApplicationCollectionGetter();

/// The collection is kept beside the service set so that a caller can hold it while it uses the set.
template <class T> struct RegisteredServiceSet
{
    bool hasGetter = false;
    std::shared_ptr<QDXServiceSetCollectionBase> collection;
    T* services = nullptr;
};

/// Empty when no getter is registered under the name, it yields no collection, or the collection
/// holds no T.
template <class T>
RegisteredServiceSet<T>
FindRegisteredServiceSet(QDXServiceSetCollectionBase::ServiceSetCollectionGetFunction getter)
{
    RegisteredServiceSet<T> found;
    if (getter == nullptr)
    {
        return found;
    }
    found.hasGetter = true;
    found.collection = getter();
    if (found.collection)
    {
        found.services = found.collection->template QueryServiceSet<T>();
    }
    return found;
}

template <class T> RegisteredServiceSet<T> FindRegisteredServiceSet(const std::string& getterName)
{
    return FindRegisteredServiceSet<T>(
        QDXServiceSetCollectionBase::GetServiceSetCollectionGetFunction(getterName));
}

} // namespace Internal
} // namespace QDXCommandsNamespace
