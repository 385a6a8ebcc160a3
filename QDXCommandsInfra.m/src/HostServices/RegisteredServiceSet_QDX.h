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
extern std::uint64_t collectionGetterGeneration;

inline std::uint64_t CollectionGetterGeneration()
{
    return collectionGetterGeneration;
}

/// The getter registered under one name, looked up again only after a getter was registered since.
/// Constant-initialised, so that a cache with static storage needs no guard.
class CachedCollectionGetter
{
public:
    constexpr explicit CachedCollectionGetter(const char* name) : _name(name) {}

    QDXServiceSetCollectionBase::ServiceSetCollectionGetFunction Get()
    {
        const std::uint64_t generation = CollectionGetterGeneration();
        if (generation != _generation)
        {
            Refresh(generation);
        }
        return _function;
    }

private:
    void Refresh(std::uint64_t generation);

    const char* _name;
    std::uint64_t _generation = ~std::uint64_t(0);
    QDXServiceSetCollectionBase::ServiceSetCollectionGetFunction _function = nullptr;
};

/// The one cache of the "GetApplicationCollection" getter, which every call reaches twice.
extern CachedCollectionGetter applicationCollectionGetter;

inline CachedCollectionGetter& ApplicationCollectionGetter()
{
    return applicationCollectionGetter;
}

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

/// A collection obtained from a getter at once, whose service set T is looked up only when first asked
/// for: most runs print nothing and never need it.
template <class T> class DeferredServiceSet
{
public:
    /// False, and nothing held, when there is no getter.
    bool Obtain(QDXServiceSetCollectionBase::ServiceSetCollectionGetFunction getter)
    {
        if (getter == nullptr)
        {
            return false;
        }
        _collection = getter();
        return true;
    }

    const std::shared_ptr<QDXServiceSetCollectionBase>& Collection() const { return _collection; }

    /// Null without a collection or when it holds no T. Asked once: a lookup that throws counts as null.
    T* Get()
    {
        if (!_looked)
        {
            _looked = true;
            _services = _collection ? _collection->template QueryServiceSet<T>() : nullptr;
        }
        return _services;
    }

private:
    std::shared_ptr<QDXServiceSetCollectionBase> _collection;
    T* _services = nullptr;
    bool _looked = false;
};

template <class T> RegisteredServiceSet<T> FindRegisteredServiceSet(const std::string& getterName)
{
    return FindRegisteredServiceSet<T>(
        QDXServiceSetCollectionBase::GetServiceSetCollectionGetFunction(getterName));
}

} // namespace Internal
} // namespace QDXCommandsNamespace
