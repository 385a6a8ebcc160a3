// QDXServiceSetCollectionBase_QDX.h - Service sets grouped by name, and the registries of collection getters.
#pragma once

#include "IQDXServiceSet_QDX.h"
#include "QDXExport_QDX.h"

#include <map>
#include <memory>
#include <string>

/// A host collection derives from this class and registers its service sets, usually in its
/// constructor. The collection does not own the sets; they must outlive it.
///
/// The host tells the library how to reach the current collections by registering getters under
/// "GetApplicationCollection", "GetActiveDocumentCollection" and "GetActiveViewCollection" before it
/// registers its extensions with the application; a getter may return an empty pointer when there is
/// no current collection:
///
///     class HostCollection : public QDXServiceSetCollectionBase
///     {
///     public:
///         explicit HostCollection(HostApplication& application) { RegisterService(application); }
///     };
///
///     std::shared_ptr<QDXServiceSetCollectionBase> GetApplicationCollection();
///     QDXServiceSetCollectionBase::RegisterServiceSetCollectionGetFunction("GetApplicationCollection",
///                                                                          &GetApplicationCollection);
///
/// The host's service sets override every pure operation; its application services show what
/// PrintMessageImpl receives and record what AddExtensionInfoImpl and AddObjectInfoImpl receive.
class QDX_API QDXServiceSetCollectionBase
{
public:
    using ServiceSetCollectionGetFunction = std::shared_ptr<QDXServiceSetCollectionBase> (*)();
    using OneArgFunction = void (*)(void*);

    QDXServiceSetCollectionBase();
    virtual ~QDXServiceSetCollectionBase();

    /// Null when nothing is registered under T::ServiceSetName() or the set found is not a T.
    template <class T> T* QueryServiceSet() const;

    /// A name registered again is replaced; with contract checks on, the application is told.
    static void RegisterServiceSetCollectionGetFunction(std::string name,
                                                        ServiceSetCollectionGetFunction function);
    /// Null when the name is not registered.
    static ServiceSetCollectionGetFunction GetServiceSetCollectionGetFunction(const std::string& name);
    /// A name registered again is replaced; with contract checks on, the application is told.
    static void RegisterOneArgFunction(std::string name, OneArgFunction function);
    /// Null when the name is not registered.
    static OneArgFunction GetOneArgFunction(const std::string& name);

protected:
    /// Registering the same set twice is ignored; another set under a taken name throws std::logic_error.
    void RegisterService(IQDXServiceSet& serviceSet);
    /// Registers every set of the other collection, in name order.
    void RegisterServiceSetCollection(QDXServiceSetCollectionBase& other);

private:
    /// Null when nothing is registered under the name.
    virtual IQDXServiceSet* QueryServiceSetImpl(const std::string& name) const;

    std::map<std::string, IQDXServiceSet*> _serviceSets;
};

// Outside the class, so that the library's instantiations for its own service sets are not inline and a
// DLL can export them.
template <class T> T* QDXServiceSetCollectionBase::QueryServiceSet() const
{
    return dynamic_cast<T*>(QueryServiceSetImpl(T::ServiceSetName()));
}
