// QDXServiceSetCollectionBase_QDX.cpp - Service sets grouped by name, and the registries of collection
// getters.
#include "QDXServiceSetCollectionBase_QDX.h"

#include "HostServices/RegisteredServiceSet_QDX.h"
#include "IQDXApplicationCoreServices_QDX.h"
#include "QDXContract_QDX.h"
#include "StringConversion_QDX.h"

#include <stdexcept>
#include <utility>

namespace
{

using CollectionGetFunctionMap =
    std::map<std::string, QDXServiceSetCollectionBase::ServiceSetCollectionGetFunction>;
using OneArgFunctionMap = std::map<std::string, QDXServiceSetCollectionBase::OneArgFunction>;

// Built on first use, so that other libraries may register from their own start-up code.
CollectionGetFunctionMap& ServiceSetCollectionGetFunctions()
{
    static CollectionGetFunctionMap _serviceSetCollectionGetFunctions;
    return _serviceSetCollectionGetFunctions;
}

// Kept apart from the collection getters, so one name can stand in both registries without a
// clash.
OneArgFunctionMap& OneArgFunctions()
{
    static OneArgFunctionMap _oneArgFunctions;
    return _oneArgFunctions;
}

// A replaced entry is easy to miss, so while checks are on the application is told, when it can be reached.
void NotifyReplacement(const std::string& name)
{
    // The local result also holds the collection's shared_ptr, which keeps the collection alive
    // until PrintMessage has returned. The old entry is still in place at this point, so replacing
    // "GetApplicationCollection" itself is announced through the previous getter.
    const auto application =
        QDXCommandsNamespace::Internal::FindRegisteredServiceSet<IQDXApplicationCoreServices>(
            "GetApplicationCollection");
    if (application.services == nullptr)
    {
        return;
    }
    const std::string notice =
        "The '" + name +
        "' function entry in the QDXServiceSetCollection's map has been replaced with another function.";
    application.services->PrintMessage(ConvertFromCharToWString(notice.c_str()),
                                       IQDXApplicationCoreServices::Message);
}

// A new name is added silently. A known name gets the new function, with a notice first while
// checks are on; the functions are not compared, so registering the same one again is announced
// too.
template <class Function>
void RegisterNamedFunction(std::map<std::string, Function>& registry, std::string name, Function function)
{
    const auto found = registry.find(name);
    if (found == registry.end())
    {
        registry.emplace(std::move(name), function);
        return;
    }
    if (QDXContractChecksOn)
    {
        try
        {
            NotifyReplacement(name);
        }
        catch (...)
        {
            // The notice is only news: a getter or display that fails must not keep the old entry.
            found->second = function;
            throw;
        }
    }
    found->second = function;
}

template <class Function>
Function FindNamedFunction(const std::map<std::string, Function>& registry, const std::string& name)
{
    // Uses find, so asking for an unknown name gives null and adds no entry.
    const auto found = registry.find(name);
    return found == registry.end() ? nullptr : found->second;
}

} // namespace

QDXServiceSetCollectionBase::QDXServiceSetCollectionBase() = default;

QDXServiceSetCollectionBase::~QDXServiceSetCollectionBase() = default;

// Stores only the address, so the set must outlive its use through this collection.
void QDXServiceSetCollectionBase::RegisterService(IQDXServiceSet& serviceSet)
{
    const auto inserted = _serviceSets.emplace(serviceSet.GetServiceSetName(), &serviceSet);
    // Registering the same object twice is harmless. A different object under a taken name throws,
    // and the first one stays, because emplace does not overwrite.
    if (!inserted.second && inserted.first->second != &serviceSet)
    {
        throw std::logic_error("Attempted to register a duplicate service name.");
    }
}

// Shares the sets rather than moving them. A name clash throws midway, and sets added before it
// remain: with A and B in the other collection and a different B here, A is added and then B
// throws.
void QDXServiceSetCollectionBase::RegisterServiceSetCollection(QDXServiceSetCollectionBase& other)
{
    for (const auto& entry : other._serviceSets)
    {
        RegisterService(*entry.second);
    }
}

IQDXServiceSet* QDXServiceSetCollectionBase::QueryServiceSetImpl(const std::string& name) const
{
    const auto found = _serviceSets.find(name);
    return found == _serviceSets.end() ? nullptr : found->second;
}

void QDXServiceSetCollectionBase::RegisterServiceSetCollectionGetFunction(
    std::string name, ServiceSetCollectionGetFunction function)
{
    // Counted after the change, which takes effect even when telling the application fails.
    try
    {
        RegisterNamedFunction(ServiceSetCollectionGetFunctions(), std::move(name), function);
    }
    catch (...)
    {
        ++QDXCommandsNamespace::Internal::collectionGetterGeneration;
        throw;
    }
    ++QDXCommandsNamespace::Internal::collectionGetterGeneration;
}

// Starts at 0 while a new cache holds the largest 64-bit value, so the first Get() on a cache
// refreshes even before any registration.
std::uint64_t QDXCommandsNamespace::Internal::collectionGetterGeneration = 0;

QDXCommandsNamespace::Internal::CachedCollectionGetter
    QDXCommandsNamespace::Internal::applicationCollectionGetter("GetApplicationCollection");

// A null result is cached as well and stands until the next registration raises the generation.
void QDXCommandsNamespace::Internal::CachedCollectionGetter::Refresh(std::uint64_t generation)
{
    _function = QDXServiceSetCollectionBase::GetServiceSetCollectionGetFunction(_name);
    _generation = generation;
}

QDXServiceSetCollectionBase::ServiceSetCollectionGetFunction
QDXServiceSetCollectionBase::GetServiceSetCollectionGetFunction(const std::string& name)
{
    return FindNamedFunction(ServiceSetCollectionGetFunctions(), name);
}

// Leaves the generation alone, since CachedCollectionGetter looks only at collection getters.
void QDXServiceSetCollectionBase::RegisterOneArgFunction(std::string name, OneArgFunction function)
{
    RegisterNamedFunction(OneArgFunctions(), std::move(name), function);
}

QDXServiceSetCollectionBase::OneArgFunction
QDXServiceSetCollectionBase::GetOneArgFunction(const std::string& name)
{
    return FindNamedFunction(OneArgFunctions(), name);
}
