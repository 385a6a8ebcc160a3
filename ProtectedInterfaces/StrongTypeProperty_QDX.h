// StrongTypeProperty_QDX.h - Named properties that a strong type publishes to the script world.
#pragma once

#include "FunctionRecords_QDX.h"
#include "QDXExport_QDX.h"
#include "detail/NameKeyedMap_QDX.h"

#include <memory>
#include <string>
#include <type_traits>

class WeakValue;

namespace QDXCommandsNamespace
{

/// One property: reads and writes a member of a value object given as an untyped pointer.
class QDX_API StrongTypePropertyImplBase
{
public:
    virtual ~StrongTypePropertyImplBase();

    StrongTypePropertyImplBase(const StrongTypePropertyImplBase&) = delete;
    StrongTypePropertyImplBase& operator=(const StrongTypePropertyImplBase&) = delete;

    const std::string& GetName() const { return _name; }
    const std::wstring& GetDescription() const { return _description; }
    /// Throws std::invalid_argument when the value does not fit the member.
    void SetFrom(void* object, const std::shared_ptr<const WeakValue>& value) const;
    /// Replaces value with a new weak value holding the member.
    void GetInto(const void* object, std::shared_ptr<WeakValue>& value) const { GetIntoImpl(object, value); }
    /// The exported accessors for the script binding; null when there are none.
    QDXFunctionPointer GetGetterFunctionPointer() const { return GetGetterFunctionPointerImpl(); }
    QDXFunctionPointer GetSetterFunctionPointer() const { return GetSetterFunctionPointerImpl(); }
    /// The strong type name of the member.
    std::string GetTypeName() const { return GetTypeNameImpl(); }

protected:
    /// Throws std::invalid_argument when the name holds a forbidden character.
    StrongTypePropertyImplBase(const std::string& name, const std::wstring& description);

private:
    /// False when the value does not fit.
    virtual bool SetFromImpl(void* object, const std::shared_ptr<const WeakValue>& value) const = 0;
    virtual void GetIntoImpl(const void* object, std::shared_ptr<WeakValue>& value) const = 0;
    virtual QDXFunctionPointer GetGetterFunctionPointerImpl() const = 0;
    virtual QDXFunctionPointer GetSetterFunctionPointerImpl() const = 0;
    virtual std::string GetTypeNameImpl() const = 0;

    std::string _name;
    std::wstring _description;
};

/// A handle to a property; copies share the implementation.
class QDX_API StrongTypePropertyBase
{
public:
    /// An empty handle; every operation on it throws std::logic_error.
    StrongTypePropertyBase();
    /// Takes ownership of the implementation.
    explicit StrongTypePropertyBase(StrongTypePropertyImplBase* impl);
    StrongTypePropertyBase(const StrongTypePropertyBase&) = default;
    StrongTypePropertyBase& operator=(const StrongTypePropertyBase&) = default;
    virtual ~StrongTypePropertyBase();

    const std::string& GetName() const { return GetImpl().GetName(); }
    const std::wstring& GetDescription() const { return GetImpl().GetDescription(); }
    void SetFrom(void* object, const std::shared_ptr<const WeakValue>& value) const
    {
        GetImpl().SetFrom(object, value);
    }
    void GetInto(const void* object, std::shared_ptr<WeakValue>& value) const
    {
        GetImpl().GetInto(object, value);
    }
    QDXFunctionPointer GetGetterFunctionPointer() const { return GetImpl().GetGetterFunctionPointer(); }
    QDXFunctionPointer GetSetterFunctionPointer() const { return GetImpl().GetSetterFunctionPointer(); }
    std::string GetTypeName() const { return GetImpl().GetTypeName(); }

protected:
    const StrongTypePropertyImplBase& GetImpl() const;
    StrongTypePropertyImplBase& GetImpl();

private:
    std::shared_ptr<StrongTypePropertyImplBase> _impl;
};

/// The typed handle around a concrete property implementation.
template <class Impl> class StrongTypeProperty : public StrongTypePropertyBase
{
    static_assert(std::is_base_of<StrongTypePropertyImplBase, Impl>::value,
                  "A StrongTypeProperty wraps a class derived from StrongTypePropertyImplBase.");

public:
    /// Takes ownership of the implementation.
    explicit StrongTypeProperty(Impl* impl) : StrongTypePropertyBase(impl) {}

    const Impl& GetTypedImpl() const { return static_cast<const Impl&>(GetImpl()); }
};

/// Properties by name; copies share the implementations.
class QDX_API StrongTypePropertyManager : public Detail::NameKeyedMap<StrongTypePropertyBase>
{
public:
    /// Throws std::logic_error when the name is taken.
    void Add(const StrongTypePropertyBase& property);
    /// A handle sharing the implementation; throws std::logic_error when absent.
    StrongTypePropertyBase Get(const std::string& name) const;

    using NameKeyedMap::Begin;
    using NameKeyedMap::End;
    Iterator Begin() { return BeginMutable(); }
    Iterator End() { return EndMutable(); }
};

/// Implemented by the script binding to learn the property names of a value, one call per name.
class QDX_API IPropertyRegisterHelper
{
public:
    virtual ~IPropertyRegisterHelper();
    virtual void RegisterPropertyName(const std::string& name) const = 0;
};

} // namespace QDXCommandsNamespace
