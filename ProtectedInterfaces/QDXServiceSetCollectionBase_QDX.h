// QDXServiceSetCollectionBase_QDX.h - Service sets grouped by name, and the registries of collection getters.
#pragma once

#include "IQDXServiceSet_QDX.h"
#include "QDXExport_QDX.h"

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>

namespace QDXCommandsNamespace
{
namespace Detail
{

/// dynamic_cast<T*> of a service set, remembered for the last class and base position seen: the cast of
/// an object depends on nothing else, and every call asks for the same set again.
template <class T> T* CastServiceSet(IQDXServiceSet* set)
{
    if (set == nullptr)
    {
        return nullptr;
    }
    struct Seen
    {
        const std::type_info* type;
        std::ptrdiff_t position;
        std::ptrdiff_t offset;
        bool isT;
    };
    static Seen seen{nullptr, 0, 0, false};
    const std::type_info& type = typeid(*set);
    char* const address = reinterpret_cast<char*>(set);
    const std::ptrdiff_t position = address - static_cast<char*>(dynamic_cast<void*>(set));
    // Compared by address: the class remembered may belong to a library that is gone.
    if (seen.type != &type || seen.position != position)
    {
        T* cast = dynamic_cast<T*>(set);
        seen = Seen{&type, position, cast == nullptr ? 0 : reinterpret_cast<char*>(cast) - address,
                    cast != nullptr};
        return cast;
    }
    return seen.isT ? reinterpret_cast<T*>(address + seen.offset) : nullptr;
}

} // namespace Detail
} // namespace QDXCommandsNamespace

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
    template <class T> T* QueryServiceSet() const
    {
        return QDXCommandsNamespace::Detail::CastServiceSet<T>(QueryServiceSetImpl(T::ServiceSetName()));
    }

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
