// RegisteredServiceSet_QDX.h - Finding a service set through a registered collection getter.
#pragma once

#include "QDXServiceSetCollectionBase_QDX.h"

#include <memory>
#include <string>

namespace QDXCommandsNamespace
{
namespace Internal
{

/// The collection is kept beside the service set so that a caller can hold it while it uses the set.
template <class T> struct RegisteredServiceSet
{
    std::shared_ptr<QDXServiceSetCollectionBase> collection;
    T* services = nullptr;
};

/// Empty when no getter is registered under the name, it yields no collection, or the collection
/// holds no T.
template <class T> RegisteredServiceSet<T> FindRegisteredServiceSet(const std::string& getterName)
{
    RegisteredServiceSet<T> found;
    const QDXServiceSetCollectionBase::ServiceSetCollectionGetFunction getter =
        QDXServiceSetCollectionBase::GetServiceSetCollectionGetFunction(getterName);
    if (getter == nullptr)
    {
        return found;
    }
    found.collection = getter();
    if (found.collection)
    {
        found.services = found.collection->template QueryServiceSet<T>();
    }
    return found;
}

} // namespace Internal
} // namespace QDXCommandsNamespace
