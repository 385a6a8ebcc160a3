// StrongTypeBase_QDX.cpp - The abstract strong type and the process-wide registry of strong types.
#include "StrongTypeBase_QDX.h"

#include "QDXContract_QDX.h"
#include "TypedValues/NameRules_QDX.h"

#include <stdexcept>

namespace QDXCommandsNamespace
{

namespace
{
// Starts above zero, so that a WeakValue that knows no type never matches it.
std::uint64_t registryGeneration = 1;
} // namespace

// The name is checked while _name is initialized, so a bad name throws before the registry is
// touched. Registration happens in the base constructor, when the derived part does not exist yet;
// a lookup made during construction can already find this object.
StrongTypeBase::StrongTypeBase(const std::string& name)
    : _name(Internal::CheckedName(name, "strong type ID String"))
{
    RegisterType(*this);
}

StrongTypeBase::~StrongTypeBase()
{
    // Types outside the library's singletons (a module's, a test's) may die before the process does;
    // the registry must not keep pointing at them. A duplicate that failed to register never gets here.
    TypeMapType& types = TypeMap();
    // Comparing the stored pointer with this, and not just the name, keeps the destructor from
    // removing an entry that belongs to another object.
    auto entry = types.find(_name);
    if (entry != types.end() && entry->second == this)
    {
        types.erase(entry);
        // Outdates every pointer cached under the earlier generation, so that Delete goes back to
        // a lookup by name.
        ++registryGeneration;
    }
}

// Created on first use and never freed: strong types that die when the library is unloaded still
// find it.
StrongTypeBase::TypeMapType& StrongTypeBase::TypeMap()
{
    static TypeMapType* _typeMap = new TypeMapType();
    return *_typeMap;
}

// try_emplace never replaces an entry: on a duplicate name the first type stays registered, the
// generation stays unchanged and the new type's constructor fails with the exception.
void StrongTypeBase::RegisterType(const StrongTypeBase& type)
{
    if (!TypeMap().try_emplace(type.GetName(), &type).second)
    {
        throw std::logic_error("Attempted to register two strong types with identical ID strings - \"" +
                               type.GetName() + "\" \n");
    }
    ++registryGeneration;
}

std::uint64_t StrongTypeBase::RegistryGeneration()
{
    return registryGeneration;
}

// Turns "int" into "{int}"; a second call gives "{{int}}". Such a name could not be registered,
// since braces are forbidden in type names.
void StrongTypeBase::AddNameNesting(std::string& name, bool /*nested*/)
{
    name.insert(name.begin(), '{');
    name.push_back('}');
}

// Returns null for an unknown name, leaving the reaction to the caller; GetRegisteredType is the
// variant that throws.
const StrongTypeBase* StrongTypeBase::GetInstanceFromName(const std::string& name)
{
    const TypeMapType& types = TypeMap();
    auto entry = types.find(name);
    return entry == types.end() ? nullptr : entry->second;
}

const StrongTypeBase& StrongTypeBase::GetRegisteredType(const std::string& typeName)
{
    const StrongTypeBase* type = GetInstanceFromName(typeName);
    if (type == nullptr)
    {
        throw std::logic_error("Unexpected null pointer.");
    }
    return *type;
}

// A null result can mean that the type name is not registered, so callers cannot take it as proof
// that the source was null.
void* StrongTypeBase::Duplicate(void* data, const std::string& typeName)
{
    const StrongTypeBase* type = GetInstanceFromName(typeName);
    return type == nullptr ? nullptr : type->DuplicateImpl(data);
}

void StrongTypeBase::Delete(void*& data, const std::string& typeName)
{
    const StrongTypeBase* type = GetInstanceFromName(typeName);
    if (type == nullptr)
    {
        // Without a type there is no way to know how to free the data, so after the assertion the
        // pointer is left as it is.
        QDX_CONTRACT_ASSERT(false,
                            "Attempted to destruct a WeakValue object which had an unrecognized type id.");
        return;
    }
    type->DeleteImpl(data);
}

// Skips the lookup by name when the caller's cached type pointer is still current. If it was
// cached at generation 5 and any type has since been registered or removed, the counter is past 5
// and the name is looked up again.
void StrongTypeBase::Delete(void*& data, const std::string& typeName, const StrongTypeBase* knownType,
                            std::uint64_t generation)
{
    // The generation is compared before knownType is used, because an outdated pointer may refer
    // to a destroyed type.
    if (knownType != nullptr && generation == registryGeneration)
    {
        knownType->DeleteImpl(data);
        return;
    }
    Delete(data, typeName);
}

// Throws std::logic_error for an unregistered type name before any method is looked up.
std::shared_ptr<WeakValue> StrongTypeBase::RunMethod(void* data, const std::string& typeName,
                                                     const std::string& methodName,
                                                     const std::vector<std::shared_ptr<WeakValue>>& arguments)
{
    return GetRegisteredType(typeName).RunMethodBase(data, methodName, arguments);
}

std::shared_ptr<WeakValue> StrongTypeBase::GetPropertyValue(const void* data, const std::string& typeName,
                                                            const std::string& propertyName)
{
    // The lookup also receives the object, so the type can take the instance into account when it
    // resolves the name.
    const StrongTypePropertyBase property =
        GetRegisteredType(typeName).GetStrongTypeProperty(propertyName, data);
    std::shared_ptr<WeakValue> result;
    property.GetInto(data, result);
    return result;
}

void StrongTypeBase::SetPropertyValue(void* data, const std::string& typeName,
                                      const std::string& propertyName,
                                      const std::shared_ptr<const WeakValue>& value)
{
    GetRegisteredType(typeName).GetStrongTypeProperty(propertyName, data).SetFrom(data, value);
}

// The target comes first in the parameters but last in the key: BuildKey("double", "int", key)
// gives "int_To_double". Swapping the arguments silently addresses the opposite conversion.
void StrongTypeBase::BuildKey(const std::string& toTypeName, const std::string& fromTypeName,
                              std::string& key)
{
    key = fromTypeName + "_To_" + toTypeName;
}

// Being a local static, the map exists as soon as the first strategy is inserted, even during
// static initialization.
StrongTypeBase::ConversionStrategyMap& StrongTypeBase::ConversionStrategyBases()
{
    static ConversionStrategyMap _conversionStrategyBases;
    return _conversionStrategyBases;
}

// Returns false and keeps the earlier strategy when the key is taken. Only the pointer is stored,
// so the strategy has to outlive its use through Lookup.
bool StrongTypeBase::InsertConversionStrategy(const std::string& key, const ConversionStrategyBase* strategy)
{
    return ConversionStrategyBases().try_emplace(key, strategy).second;
}

// Finds only a strategy stored for exactly this pair; it neither tries the reverse direction nor
// chains conversions through a third type.
const ConversionStrategyBase* StrongTypeBase::Lookup(const std::string& toTypeName,
                                                     const std::string& fromTypeName)
{
    std::string key;
    BuildKey(toTypeName, fromTypeName, key);
    const ConversionStrategyMap& strategies = ConversionStrategyBases();
    auto entry = strategies.find(key);
    return entry == strategies.end() ? nullptr : entry->second;
}

StrongTypeBase::ConversionStrategyMap::const_iterator StrongTypeBase::ConversionStrategiesMapBegin() const
{
    return ConversionStrategyBases().cbegin();
}

StrongTypeBase::ConversionStrategyMap::const_iterator StrongTypeBase::ConversionStrategiesMapEnd() const
{
    return ConversionStrategyBases().cend();
}

// Documentation name and root name are both the registered name unless a derived type overrides
// them.
std::string StrongTypeBase::GetDocNameImpl(bool /*nested*/) const
{
    return _name;
}

const std::string& StrongTypeBase::GetRootNameImpl() const
{
    return _name;
}

bool StrongTypeBase::IsBoundByESImpl() const
{
    return false;
}

bool StrongTypeBase::IsESPrimitiveImpl() const
{
    return false;
}

std::wstring StrongTypeBase::DumpUsingWeakValueImpl(std::shared_ptr<WeakValue>& /*value*/) const
{
    return L"testing DumpUsingWeakValueImpl";
}

// This getter and the ones below answer null by default. A type that offers such an interface or
// manager overrides the matching one, and callers have to test for null.
const VectorMethodsInterface* StrongTypeBase::GetVectorMethodsInterfaceImpl() const
{
    return nullptr;
}

const NullableMethodsInterface* StrongTypeBase::GetNullableMethodsInterfaceImpl() const
{
    return nullptr;
}

const InitializeFromUndefinedFunctionInterface*
StrongTypeBase::GetInitializeFromUndefinedFunctionInterfaceImpl() const
{
    return nullptr;
}

const IsNullFunctionInterface* StrongTypeBase::GetIsNullFunctionInterfaceImpl() const
{
    return nullptr;
}

const StrongTypeFunctionsInterface* StrongTypeBase::GetStrongTypeFunctionsInterfaceImpl() const
{
    return nullptr;
}

const StrongTypePropertyManager* StrongTypeBase::GetPropertyManagerPointerImpl() const
{
    return nullptr;
}

const StrongTypeNonPrimitivePropertyManager* StrongTypeBase::GetNonPrimitivePropertyManagerPointerImpl() const
{
    return nullptr;
}

const StrongTypeNonPrimitiveMethodManager*
StrongTypeBase::GetStrongTypeNonPrimitiveMethodManagerPointerImpl() const
{
    return nullptr;
}

} // namespace QDXCommandsNamespace
