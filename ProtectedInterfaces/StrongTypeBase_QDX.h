// StrongTypeBase_QDX.h - The abstract strong type and the process-wide registry of strong types.
#pragma once

#include "ConversionStrategy_QDX.h"
#include "FunctionRecords_QDX.h"
#include "QDXExport_QDX.h"
#include "StrongNonPrimitiveMembers_QDX.h"
#include "StrongTypeMethod_QDX.h"
#include "StrongTypeProperty_QDX.h"
#include "WeakValue_QDX.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QDXStrongModule;

/// True when no character of forbiddenCharacters occurs in candidate.
QDX_API bool IsAValidString(const std::string& candidate, const std::string& forbiddenCharacters);

namespace QDXCommandsNamespace
{

/// Describes one value type that can cross into the script world. Every strong type registers itself
/// under its name when constructed, and code that holds only a type name (a WeakValue, the script
/// binding) reaches it through the registry. Derive from the templates of StrongType_QDX.h rather
/// than from this class.
class QDX_API StrongTypeBase
{
public:
    using ConversionStrategyMap = std::map<std::string, const ConversionStrategyBase*>;

    /// Removes the registry entry when it still names this object.
    virtual ~StrongTypeBase();

    StrongTypeBase(const StrongTypeBase&) = delete;
    StrongTypeBase& operator=(const StrongTypeBase&) = delete;

    const std::string& GetName() const { return _name; }
    std::string GetDocName(bool nested) const { return GetDocNameImpl(nested); }
    /// The type name of the WeakValues that this type creates.
    const std::string& GetRootName() const { return GetRootNameImpl(); }
    std::wstring GetDescription() const { return GetDescriptionImpl(); }
    /// Bytes of one value in memory.
    std::uint64_t SizeOf() const { return SizeOfImpl(); }
    bool IsBoundByES() const { return IsBoundByESImpl(); }
    /// True when values travel to and from the script engine by value.
    bool IsESPrimitive() const { return IsESPrimitiveImpl(); }
    std::wstring DumpUsingWeakValue(std::shared_ptr<WeakValue>& value) const
    {
        return DumpUsingWeakValueImpl(value);
    }

    /// The records for the script binding; null when the type offers none.
    const VectorMethodsInterface* GetVectorMethodsInterface() const
    {
        return GetVectorMethodsInterfaceImpl();
    }
    const NullableMethodsInterface* GetNullableMethodsInterface() const
    {
        return GetNullableMethodsInterfaceImpl();
    }
    const InitializeFromUndefinedFunctionInterface* GetInitializeFromUndefinedFunctionInterface() const
    {
        return GetInitializeFromUndefinedFunctionInterfaceImpl();
    }
    const IsNullFunctionInterface* GetIsNullFunctionInterface() const
    {
        return GetIsNullFunctionInterfaceImpl();
    }
    const StrongTypeFunctionsInterface* GetStrongTypeFunctionsInterface() const
    {
        return GetStrongTypeFunctionsInterfaceImpl();
    }

    /// The member managers; null when the type has none.
    const StrongTypePropertyManager* GetPropertyManagerPointer() const
    {
        return GetPropertyManagerPointerImpl();
    }
    const StrongTypeNonPrimitivePropertyManager* GetNonPrimitivePropertyManagerPointer() const
    {
        return GetNonPrimitivePropertyManagerPointerImpl();
    }
    const StrongTypeNonPrimitiveMethodManager* GetStrongTypeNonPrimitiveMethodManagerPointer() const
    {
        return GetStrongTypeNonPrimitiveMethodManagerPointerImpl();
    }
    const StrongTypeMethodManager& GetMethodManager() const { return GetMethodManagerImpl(); }
    StrongTypePropertyBase GetStrongTypeProperty(const std::string& propertyName, const void* data) const
    {
        return GetStrongTypePropertyImpl(propertyName, data);
    }
    void RegisterPropertiesWith(const IPropertyRegisterHelper& helper,
                                const std::shared_ptr<const WeakValue>& value) const
    {
        RegisterPropertiesWithImpl(helper, value);
    }
    void GetPropertyNamesAndDescription(const std::shared_ptr<const WeakValue>& value,
                                        std::vector<std::string>& names,
                                        std::vector<std::wstring>& descriptions) const
    {
        GetPropertyNamesAndDescriptionImpl(value, names, descriptions);
    }
    std::shared_ptr<WeakValue> RunMethodBase(void* data, const std::string& methodName,
                                             const std::vector<std::shared_ptr<WeakValue>>& arguments) const
    {
        return RunMethodImpl(data, methodName, arguments);
    }

    /// The registered type of that name, or null.
    static const StrongTypeBase* GetInstanceFromName(const std::string& name);
    /// A new heap copy made by the named type; null when no type has that name.
    static void* Duplicate(void* data, const std::string& typeName);
    /// Deletes the value through the named type and nulls the pointer; an unknown name is a contract
    /// violation and the value stays allocated.
    static void Delete(void*& data, const std::string& typeName);
    /// The same, through knownType when it is the type registered under typeName and no strong type was
    /// registered or removed since the generation given was read.
    static void Delete(void*& data, const std::string& typeName, const StrongTypeBase* knownType,
                       std::uint64_t generation);
    /// Counts the registrations and removals of strong types.
    static std::uint64_t RegistryGeneration();
    /// These three throw std::logic_error when no type has that name.
    static std::shared_ptr<WeakValue> RunMethod(void* data, const std::string& typeName,
                                                const std::string& methodName,
                                                const std::vector<std::shared_ptr<WeakValue>>& arguments);
    static std::shared_ptr<WeakValue> GetPropertyValue(const void* data, const std::string& typeName,
                                                       const std::string& propertyName);
    static void SetPropertyValue(void* data, const std::string& typeName, const std::string& propertyName,
                                 const std::shared_ptr<const WeakValue>& value);

    /// The key of a conversion: fromTypeName + "_To_" + toTypeName.
    static void BuildKey(const std::string& toTypeName, const std::string& fromTypeName, std::string& key);
    /// Enters the strategy in the registry and in the module's list; a key already registered throws
    /// std::logic_error and changes neither.
    static void AddConversionStrategy(const std::string& toTypeName, const std::string& fromTypeName,
                                      const ConversionStrategyBase* strategy, QDXStrongModule& module);
    /// The registered conversion strategy, or null.
    static const ConversionStrategyBase* Lookup(const std::string& toTypeName,
                                                const std::string& fromTypeName);
    /// The conversion strategies in key order, whatever object they are called on.
    ConversionStrategyMap::const_iterator ConversionStrategiesMapBegin() const;
    ConversionStrategyMap::const_iterator ConversionStrategiesMapEnd() const;

protected:
    /// Throws std::invalid_argument for a name with a forbidden character and std::logic_error for a name
    /// already registered; nothing is registered then.
    explicit StrongTypeBase(const std::string& name);

    static void RegisterType(const StrongTypeBase& type);
    /// Wraps the name in braces; the flag does not change the result.
    static void AddNameNesting(std::string& name, bool nested);

private:
    virtual void DeleteImpl(void*& data) const = 0;
    virtual void* DuplicateImpl(void* data) const = 0;
    virtual std::string GetDocNameImpl(bool nested) const;
    virtual const std::string& GetRootNameImpl() const;
    virtual std::wstring GetDescriptionImpl() const = 0;
    virtual std::uint64_t SizeOfImpl() const = 0;
    virtual bool IsBoundByESImpl() const;
    virtual bool IsESPrimitiveImpl() const;
    virtual std::wstring DumpUsingWeakValueImpl(std::shared_ptr<WeakValue>& value) const;
    virtual const VectorMethodsInterface* GetVectorMethodsInterfaceImpl() const;
    virtual const NullableMethodsInterface* GetNullableMethodsInterfaceImpl() const;
    virtual const InitializeFromUndefinedFunctionInterface*
    GetInitializeFromUndefinedFunctionInterfaceImpl() const;
    virtual const IsNullFunctionInterface* GetIsNullFunctionInterfaceImpl() const;
    virtual const StrongTypeFunctionsInterface* GetStrongTypeFunctionsInterfaceImpl() const;
    virtual const StrongTypePropertyManager* GetPropertyManagerPointerImpl() const;
    virtual const StrongTypeNonPrimitivePropertyManager* GetNonPrimitivePropertyManagerPointerImpl() const;
    virtual const StrongTypeNonPrimitiveMethodManager*
    GetStrongTypeNonPrimitiveMethodManagerPointerImpl() const;
    virtual const StrongTypeMethodManager& GetMethodManagerImpl() const = 0;
    virtual void RegisterPropertiesWithImpl(const IPropertyRegisterHelper& helper,
                                            const std::shared_ptr<const WeakValue>& value) const = 0;
    virtual void GetPropertyNamesAndDescriptionImpl(const std::shared_ptr<const WeakValue>& value,
                                                    std::vector<std::string>& names,
                                                    std::vector<std::wstring>& descriptions) const = 0;
    virtual StrongTypePropertyBase GetStrongTypePropertyImpl(const std::string& propertyName,
                                                             const void* data) const = 0;
    virtual std::shared_ptr<WeakValue>
    RunMethodImpl(void* data, const std::string& methodName,
                  const std::vector<std::shared_ptr<WeakValue>>& arguments) const = 0;

    using TypeMapType = std::map<std::string, const StrongTypeBase*>;
    static TypeMapType& TypeMap();
    static const StrongTypeBase& GetRegisteredType(const std::string& typeName);

    static ConversionStrategyMap& ConversionStrategyBases();
    /// Where the module registration enters a strategy; false, and nothing changed, when the key is taken.
    static bool InsertConversionStrategy(const std::string& key, const ConversionStrategyBase* strategy);

    std::string _name;
};

} // namespace QDXCommandsNamespace
