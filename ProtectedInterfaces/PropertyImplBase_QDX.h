// PropertyImplBase_QDX.h - The property handle and the untyped base of its implementations.
#pragma once

#include "QDXExport_QDX.h"
#include "StrongTypeBase_QDX.h"
#include "StrongTypeProperty_QDX.h"
#include "StrongType_QDX.h"
#include "WeakValue_QDX.h"
#include "detail/SharedText_QDX.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

class CommandBase;
class ModelPropertyImpl;
class PropertyImplBase;

/// A shared handle to one property of one command object; copies read and write the same member.
class QDX_API PropertyBase
{
public:
    enum InOutType
    {
        In = 0,
        Out = 1,
        InOut = 2
    };
    enum ArgRequirement
    {
        Required = 0,
        Optional = 1
    };
    /// The untyped form in which exported accessors reach the script binding.
    using FunctionPointer = QDXFunctionPointer;

    PropertyBase();
    PropertyBase(const PropertyBase& other);
    PropertyBase(PropertyBase&& other) noexcept;
    PropertyBase& operator=(const PropertyBase& other);
    PropertyBase& operator=(PropertyBase&& other) noexcept;
    virtual ~PropertyBase();

    const std::string& GetName() const;
    const std::wstring& GetDescription() const;
    std::wstring GetDetailedDescription() const;
    const QDXCommandsNamespace::StrongTypeBase& GetStrongTypeInstance() const;
    const std::string& GetTypeName() const;
    const std::string& GetRootTypeName() const;
    std::string GetTypeDocName() const;
    bool IsESPrimitive() const;
    bool IsOptional() const;
    bool IsInOrInOut() const;
    bool IsOutOrInOut() const;

    /// Whether the value can be extracted as the property's type; the command is not touched.
    bool CanBeSetFrom(const std::shared_ptr<const WeakValue>& value);
    bool CanBeSetFrom(const WeakValue& value);
    /// Stores the value; false, and the command unchanged, when it cannot be extracted.
    bool SetFrom(const std::shared_ptr<const WeakValue>& value);
    bool SetFrom(const WeakValue& value);
    /// Copies the value of the same property of another object of the same command class.
    void SetFrom(const PropertyBase& other);
    /// Replaces the pointer with a new weak value holding the current value.
    void GetInto(std::shared_ptr<WeakValue>& value) const;

    FunctionPointer GetGetterFunctionPointer() const;
    FunctionPointer GetSetterFunctionPointer() const;
    /// The property seen as a property of an options object.
    QDXCommandsNamespace::StrongTypePropertyBase CreateStrongTypeProperty();

protected:
    [[noreturn]] static void ThrowDownCastTypeMismatch(const PropertyImplBase& impl);
    /// Takes ownership of the implementation.
    explicit PropertyBase(PropertyImplBase* impl);
    explicit PropertyBase(std::shared_ptr<PropertyImplBase> impl);

    static const std::shared_ptr<PropertyImplBase>& GetImplsPtr(const PropertyBase& property);

    /// The implementation of a typed handle; throws when the handle is empty or holds another type.
    template <class Impl> static Impl& DownCast(const PropertyBase& property)
    {
        Impl* impl = dynamic_cast<Impl*>(&CheckedImpl(property));
        if (impl == nullptr)
        {
            ThrowDownCastTypeMismatch(*property._impl);
        }
        return *impl;
    }
    template <class Impl>
    static const std::shared_ptr<PropertyImplBase>& SharedImpl(const PropertyBase& property)
    {
        DownCast<Impl>(property);
        return property._impl;
    }

private:
    friend class ModelPropertyImpl;

    PropertyImplBase& Impl() const;
    static PropertyImplBase& CheckedImpl(const PropertyBase& property);

    std::shared_ptr<PropertyImplBase> _impl;
};

/// The name, texts, requirement and direction of a property.
struct PropertyDescriptor
{
    std::string name;
    QDXCommandsNamespace::SharedText description;
    QDXCommandsNamespace::SharedText detailedDescription;
    PropertyBase::ArgRequirement requirement = PropertyBase::Required;
    PropertyBase::InOutType inOut = PropertyBase::In;
};

/// One property: name, texts, requirement and direction; the typed part lives in a subclass.
class QDX_API PropertyImplBase
{
public:
    using FunctionPointer = PropertyBase::FunctionPointer;

    PropertyImplBase(const PropertyImplBase&) = delete;
    PropertyImplBase& operator=(const PropertyImplBase&) = delete;
    virtual ~PropertyImplBase();

    const std::string& GetName() const { return _descriptor->name; }
    const std::wstring& GetDescription() const { return _descriptor->description.Get(); }
    std::wstring GetDetailedDescription() const { return _descriptor->detailedDescription.Get(); }
    PropertyBase::ArgRequirement GetArgRequirement() const { return _descriptor->requirement; }
    PropertyBase::InOutType GetInOutType() const { return _descriptor->inOut; }
    bool IsOptional() const { return GetArgRequirement() == PropertyBase::Optional; }
    bool IsInOrInOut() const
    {
        return GetInOutType() == PropertyBase::In || GetInOutType() == PropertyBase::InOut;
    }
    bool IsOutOrInOut() const
    {
        return GetInOutType() == PropertyBase::Out || GetInOutType() == PropertyBase::InOut;
    }

    const QDXCommandsNamespace::StrongTypeBase& GetStrongTypeInstance() const;
    const std::string& GetTypeName() const;
    const std::string& GetRootTypeName() const;
    std::string GetTypeDocName() const;
    bool IsESPrimitive() const;

    bool CanBeSetFrom(const std::shared_ptr<const WeakValue>& value) const;
    bool CanBeSetFrom(const WeakValue& value) const;
    bool SetFrom(const std::shared_ptr<const WeakValue>& value);
    bool SetFrom(const WeakValue& value);
    void SetFrom(const PropertyBase& other);
    void GetInto(std::shared_ptr<WeakValue>& value) const;
    FunctionPointer GetGetterFunctionPointer() const;
    FunctionPointer GetSetterFunctionPointer() const;
    QDXCommandsNamespace::StrongTypePropertyBase CreateStrongTypeProperty();

protected:
    /// Rejects a name with a forbidden character before storing anything.
    PropertyImplBase(std::string name, std::wstring_view description, std::wstring_view detailedDescription,
                     PropertyBase::InOutType inOut, PropertyBase::ArgRequirement requirement);
    /// Refers to texts that outlive this object instead of copying them.
    explicit PropertyImplBase(const PropertyDescriptor& descriptor);

private:
    virtual bool CanBeSetFromImpl(const WeakValue& value) const = 0;
    virtual void SetFromImpl(const PropertyBase& other) = 0;
    virtual bool SetFromImpl(const WeakValue& value) = 0;
    virtual void GetIntoImpl(std::shared_ptr<WeakValue>& value) const = 0;
    virtual const QDXCommandsNamespace::StrongTypeBase& GetStrongTypeInstanceImpl() const = 0;
    virtual FunctionPointer GetGetterFunctionPointerImpl() const = 0;
    virtual FunctionPointer GetSetterFunctionPointerImpl() const = 0;
    virtual bool IsESPrimitiveImpl() const = 0;
    virtual QDXCommandsNamespace::StrongTypePropertyBase CreateStrongTypePropertyImpl();

    PropertyDescriptor _own;
    const PropertyDescriptor* _descriptor;
};

/// The accessor types of a property of value type T.
template <class T> struct PropertyAccessors
{
    /// Store a value into the command / read it from the command.
    using Setter = void (*)(CommandBase*, const T&);
    using Getter = T (*)(const CommandBase*);
    /// The primitive-form exported accessors, for ES-primitive types: the command is reached through its
    /// holder.
    using PrimitiveSetter = void (*)(std::shared_ptr<CommandBase>*, T);
    using PrimitiveGetter = T (*)(const std::shared_ptr<CommandBase>*);
    /// Exported accessors for the other types; the getter returns a new copy that the caller owns.
    using ObjectSetter = void (*)(std::shared_ptr<CommandBase>*, const T&);
    using ObjectGetter = T* (*)(const std::shared_ptr<CommandBase>*);
};
