// PropertyBase_QDX.h - Named, typed properties through which a command takes arguments and gives results.
#pragma once

#include "QDXExport_QDX.h"
#include "SharedText_QDX.h"
#include "StrongTypeBase_QDX.h"
#include "StrongTypeOptionsPropertyImpl_QDX.h"
#include "StrongType_QDX.h"
#include "WeakValue_QDX.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

class CommandBase;
class PropertyImplBase;
template <class T, class S> class PropertyImpl;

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
    template <class T, class S> friend class PropertyImpl;

    PropertyImplBase& Impl() const;
    static PropertyImplBase& CheckedImpl(const PropertyBase& property);
    [[noreturn]] static void ThrowDownCastTypeMismatch(const PropertyImplBase& impl);

    std::shared_ptr<PropertyImplBase> _impl;
};

/// One property: name, texts, requirement and direction; the typed part lives in PropertyImpl<T, S>.
class QDX_API PropertyImplBase
{
public:
    using FunctionPointer = PropertyBase::FunctionPointer;

    PropertyImplBase(const PropertyImplBase&) = delete;
    PropertyImplBase& operator=(const PropertyImplBase&) = delete;
    virtual ~PropertyImplBase();

    const std::string& GetName() const { return _name; }
    const std::wstring& GetDescription() const { return _description.Get(); }
    std::wstring GetDetailedDescription() const { return _detailedDescription.Get(); }
    PropertyBase::ArgRequirement GetArgRequirement() const { return _requirement; }
    PropertyBase::InOutType GetInOutType() const { return _inOut; }
    bool IsOptional() const { return _requirement == PropertyBase::Optional; }
    bool IsInOrInOut() const { return _inOut == PropertyBase::In || _inOut == PropertyBase::InOut; }
    bool IsOutOrInOut() const { return _inOut == PropertyBase::Out || _inOut == PropertyBase::InOut; }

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

    /// A property without a setter or a getter would call through null later.
    [[noreturn]] void ThrowMissingAccessor() const;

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

    std::string _name;
    QDXCommandsNamespace::SharedText _description;
    QDXCommandsNamespace::SharedText _detailedDescription;
    PropertyBase::ArgRequirement _requirement;
    PropertyBase::InOutType _inOut;
};

/// The accessor types of a property of value type T.
template <class T> struct PropertyAccessors
{
    /// Store a value into the command / read it from the command.
    using Setter = void (*)(CommandBase*, const T&);
    using Getter = T (*)(const CommandBase*);
    /// Exported accessors for types that travel by value: the command is reached through its holder.
    using PrimitiveSetter = void (*)(std::shared_ptr<CommandBase>*, T);
    using PrimitiveGetter = T (*)(const std::shared_ptr<CommandBase>*);
    /// Exported accessors for the other types; the getter returns a new copy that the caller owns.
    using ObjectSetter = void (*)(std::shared_ptr<CommandBase>*, const T&);
    using ObjectGetter = T* (*)(const std::shared_ptr<CommandBase>*);
};

/// A property of value type T whose strong type is S (a StrongType<T> with static Extract,
/// CreateWeakValue and GetInstance).
template <class T, class S> class PropertyImpl final : public PropertyImplBase, public PropertyAccessors<T>
{
    static_assert(std::is_base_of<QDXCommandsNamespace::StrongType<T>, S>::value,
                  "The strong type of a property must be a strong type of the property's value type.");

public:
    using typename PropertyAccessors<T>::Setter;
    using typename PropertyAccessors<T>::Getter;
    using typename PropertyAccessors<T>::PrimitiveSetter;
    using typename PropertyAccessors<T>::PrimitiveGetter;
    using typename PropertyAccessors<T>::ObjectSetter;
    using typename PropertyAccessors<T>::ObjectGetter;

    /// The flag selects which exported pair the script binding receives.
    PropertyImpl(std::string name, std::wstring_view description, std::wstring_view detailedDescription,
                 PropertyBase::InOutType inOut, PropertyBase::ArgRequirement requirement,
                 CommandBase* command, Setter setter, Getter getter, PrimitiveSetter primitiveSetter,
                 PrimitiveGetter primitiveGetter, ObjectSetter objectSetter, ObjectGetter objectGetter,
                 bool isESPrimitive)
        : PropertyImplBase(std::move(name), description, detailedDescription, inOut, requirement),
          _command(command), _setter(setter), _getter(getter), _primitiveSetter(primitiveSetter),
          _primitiveGetter(primitiveGetter), _objectSetter(objectSetter), _objectGetter(objectGetter),
          _isESPrimitive(isESPrimitive)
    {
        if (setter == nullptr || getter == nullptr)
        {
            ThrowMissingAccessor();
        }
    }

private:
    bool CanBeSetFromImpl(const WeakValue& value) const override
    {
        T scratch{};
        return S::Extract(value, scratch);
    }

    void SetFromImpl(const PropertyBase& other) override
    {
        const PropertyImpl& source = PropertyBase::DownCast<PropertyImpl>(other);
        _setter(_command, source._getter(source._command));
    }

    bool SetFromImpl(const WeakValue& value) override
    {
        T extracted{};
        if (!S::Extract(value, extracted))
        {
            return false;
        }
        _setter(_command, extracted);
        return true;
    }

    void GetIntoImpl(std::shared_ptr<WeakValue>& value) const override
    {
        value = S::CreateWeakValue(_getter(_command));
    }

    const QDXCommandsNamespace::StrongTypeBase& GetStrongTypeInstanceImpl() const override
    {
        return S::GetInstance();
    }

    FunctionPointer GetGetterFunctionPointerImpl() const override
    {
        return _isESPrimitive ? reinterpret_cast<FunctionPointer>(_primitiveGetter)
                              : reinterpret_cast<FunctionPointer>(_objectGetter);
    }

    FunctionPointer GetSetterFunctionPointerImpl() const override
    {
        return _isESPrimitive ? reinterpret_cast<FunctionPointer>(_primitiveSetter)
                              : reinterpret_cast<FunctionPointer>(_objectSetter);
    }

    bool IsESPrimitiveImpl() const override { return _isESPrimitive; }

    QDXCommandsNamespace::StrongTypePropertyBase CreateStrongTypePropertyImpl() override
    {
        return QDXCommandsNamespace::StrongTypeOptionsPropertyImpl::CreateProperty(GetName(),
                                                                                   GetDescription());
    }

    CommandBase* _command;
    Setter _setter;
    Getter _getter;
    PrimitiveSetter _primitiveSetter;
    PrimitiveGetter _primitiveGetter;
    ObjectSetter _objectSetter;
    ObjectGetter _objectGetter;
    bool _isESPrimitive;
};

/// The handle around a new PropertyImpl<T, S>.
template <class T, class S> class Property : public PropertyBase
{
public:
    using Impl = PropertyImpl<T, S>;

    Property(std::string name, std::wstring_view description, std::wstring_view detailedDescription,
             InOutType inOut, ArgRequirement requirement, CommandBase* command, typename Impl::Setter setter,
             typename Impl::Getter getter, typename Impl::PrimitiveSetter primitiveSetter,
             typename Impl::PrimitiveGetter primitiveGetter, typename Impl::ObjectSetter objectSetter,
             typename Impl::ObjectGetter objectGetter, bool isESPrimitive)
        : PropertyBase(std::make_shared<Impl>(std::move(name), description, detailedDescription, inOut,
                                              requirement, command, setter, getter, primitiveSetter,
                                              primitiveGetter, objectSetter, objectGetter, isESPrimitive))
    {
    }

    /// Shares the implementation of a handle that holds a PropertyImpl<T, S>.
    explicit Property(const PropertyBase& other) : PropertyBase(SharedImpl<Impl>(other)) {}
};
