// PropertyModel_QDX.h - What all objects of a command class share about one property.
#pragma once

#include "PropertyImplBase_QDX.h"
#include "QDXExport_QDX.h"
#include "StrongTypeBase_QDX.h"
#include "StrongType_QDX.h"
#include "detail/AlwaysInline_QDX.h"
#include "detail/PropertyRegistration_QDX.h"
#include "detail/RegisteredText_QDX.h"
#include "detail/SameName_QDX.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

class CommandBase;
class WeakValue;

class PropertyModel;

/// A property without a command: its texts and accessors, and the typed operations that take the
/// command they work on. Immutable once built, so every object of a command class can share it.
class QDX_API PropertyModel
{
public:
    PropertyModel(const PropertyModel&) = delete;
    PropertyModel& operator=(const PropertyModel&) = delete;
    virtual ~PropertyModel();

    const PropertyDescriptor& Descriptor() const { return _descriptor; }
    const std::string& GetName() const { return _descriptor.name; }
    bool IsOptional() const { return _descriptor.requirement == PropertyBase::Optional; }
    bool IsOutOrInOut() const
    {
        return _descriptor.inOut == PropertyBase::Out || _descriptor.inOut == PropertyBase::InOut;
    }

    /// The data of a value whose type is exactly this property's plain type, which is then read as it
    /// is without extraction; null for any other value, which takes the strong type's extraction.
    const void* PlainDataOf(const WeakValue& value) const
    {
        using QDXCommandsNamespace::Detail::SameName;
        return _plainTypeName != nullptr && SameName(value.GetRootName(), *_plainTypeName) ? value.GetData()
                                                                                           : nullptr;
    }

    /// Whether registering again with these arguments would build this same property: texts by value,
    /// accessors and the model's kind by identity.
    /// A return value's name is always "returnValue", so a registration of one need not compare it.
    QDX_ALWAYS_INLINE bool Agrees(const QDXCommandsNamespace::Detail::PropertyRegistration& registration,
                                  bool isReturnValue = false) const
    {
        // The same static set is the same accessors: a shared model lives with the module that keeps it,
        // and so no longer than the library whose set it points to.
        if (_accessors.factory == nullptr || (registration.accessors != _staticAccessors &&
                                              !SameAccessors(*registration.accessors, _accessors)))
        {
            return false;
        }
        return registration.inOut == _descriptor.inOut &&
               registration.requirement == _descriptor.requirement &&
               (isReturnValue ||
                QDXCommandsNamespace::Detail::SameName(registration.name, _descriptor.name)) &&
               _descriptor.description.Equals(registration.description) &&
               _descriptor.detailedDescription.Equals(registration.detailedDescription);
    }
    /// All the identities in one test: most registrations agree.
    QDX_ALWAYS_INLINE static bool SameAccessors(const QDXCommandsNamespace::Detail::PropertyAccessorSet& a,
                                                const QDXCommandsNamespace::Detail::PropertyAccessorSet& b)
    {
        const auto differ = [](auto x, auto y)
        { return reinterpret_cast<std::uintptr_t>(x) ^ reinterpret_cast<std::uintptr_t>(y); };
        return (differ(a.factory, b.factory) | differ(a.setter, b.setter) | differ(a.getter, b.getter) |
                differ(a.primitiveSetter, b.primitiveSetter) | differ(a.primitiveGetter, b.primitiveGetter) |
                differ(a.objectSetter, b.objectSetter) | differ(a.objectGetter, b.objectGetter)) == 0 &&
               a.form == b.form;
    }

    virtual bool CanBeSetFrom(const WeakValue& value) const = 0;
    /// CanBeSetFrom that may keep the extracted value for SetFromKept.
    virtual bool CanBeSetFromKeeping(const WeakValue& value,
                                     QDXCommandsNamespace::Detail::KeptValue& kept) const
    {
        kept.data = nullptr;
        return CanBeSetFrom(value);
    }
    /// False, and the command unchanged, when the value cannot be extracted.
    virtual bool SetFrom(CommandBase* command, const WeakValue& value) const = 0;
    /// Sets the value kept by CanBeSetFromKeeping, or else extracts it from value.
    virtual bool SetFromKept(CommandBase* command, const QDXCommandsNamespace::Detail::KeptValue& /*kept*/,
                             const WeakValue& value) const
    {
        return SetFrom(command, value);
    }
    /// Copies the value of the same property of another command object.
    virtual void CopyFrom(CommandBase* command, const PropertyModel& source,
                          const CommandBase* sourceCommand) const = 0;
    virtual void GetInto(const CommandBase* command, std::shared_ptr<WeakValue>& value) const = 0;
    /// For a type whose weak values hold their value plainly: copies the value into bytes (room for
    /// WeakValue::InlineCapacity, aligned for any scalar), sets typeName to the name its weak values
    /// carry and returns true; false, and nothing written, for any other type.
    virtual bool GetPlainInto(const CommandBase* /*command*/, void* /*bytes*/,
                              const std::string*& /*typeName*/) const
    {
        return false;
    }
    /// Sets this property from the value of source in sourceCommand as it travels in a weak value, as an
    /// options object hands its values on; false when there is no value or it cannot be extracted.
    virtual bool SetFromPropertyOf(CommandBase* command, const PropertyModel& source,
                                   const CommandBase* sourceCommand) const;
    virtual const QDXCommandsNamespace::StrongTypeBase& GetStrongTypeInstance() const = 0;
    virtual QDXFunctionPointer GetGetterFunctionPointer() const
    {
        return _isESPrimitive ? _accessors.primitiveGetter : _accessors.objectGetter;
    }
    virtual QDXFunctionPointer GetSetterFunctionPointer() const
    {
        return _isESPrimitive ? _accessors.primitiveSetter : _accessors.objectSetter;
    }
    virtual bool IsESPrimitive() const { return _isESPrimitive; }
    /// The size of the command class whose members the accessors reach; 0 when unknown.
    std::size_t CommandSize() const { return _accessors.commandSize; }
    /// The handle a model was made from, when it was registered as a ready handle; else null.
    virtual const PropertyBase* ReadyHandle() const { return nullptr; }

protected:
    /// Rejects a name with a forbidden character, then a missing setter or getter.
    explicit PropertyModel(const QDXCommandsNamespace::Detail::PropertyRegistration& registration);
    /// For a property that is not registered through accessors.
    explicit PropertyModel(PropertyDescriptor descriptor);

    const QDXCommandsNamespace::Detail::PropertyAccessorSet& Accessors() const { return _accessors; }
    /// For a type whose values of its own name are read plainly: the name they carry.
    void ReadsPlainValuesNamed(const std::string& typeName) { _plainTypeName = &typeName; }
    const std::string* PlainTypeName() const { return _plainTypeName; }
    [[noreturn]] static void ThrowTypeMismatch(const PropertyModel& source);

private:
    PropertyDescriptor _descriptor;
    QDXCommandsNamespace::Detail::PropertyAccessorSet _accessors;
    /// The set registered, when it is static; else null.
    const QDXCommandsNamespace::Detail::PropertyAccessorSet* _staticAccessors;
    bool _isESPrimitive;
    const std::string* _plainTypeName = nullptr;
};

/// The property model of value type T with strong type S.
template <class T, class S> class TypedPropertyModel final : public PropertyModel
{
    static_assert(std::is_base_of<QDXCommandsNamespace::StrongType<T>, S>::value,
                  "The strong type of a property must be a strong type of the property's value type.");

public:
    explicit TypedPropertyModel(const QDXCommandsNamespace::Detail::PropertyRegistration& registration)
        : PropertyModel(registration)
    {
        if constexpr (ReadsPlain)
        {
            ReadsPlainValuesNamed(S::GetInstance().QDXCommandsNamespace::StrongTypeBase::GetName());
        }
    }

    static std::shared_ptr<const PropertyModel>
    Make(const QDXCommandsNamespace::Detail::PropertyRegistration& registration)
    {
        return std::make_shared<TypedPropertyModel>(registration);
    }

    bool CanBeSetFrom(const WeakValue& value) const override
    {
        T scratch{};
        return S::Extract(value, scratch);
    }

    bool CanBeSetFromKeeping(const WeakValue& value,
                             QDXCommandsNamespace::Detail::KeptValue& kept) const override
    {
        if constexpr (Keeps)
        {
            T extracted{};
            if (!S::Extract(value, extracted))
            {
                return false;
            }
            std::memcpy(kept.bytes, &extracted, sizeof(T));
            kept.data = kept.bytes;
            return true;
        }
        return PropertyModel::CanBeSetFromKeeping(value, kept);
    }

    bool SetFrom(CommandBase* command, const WeakValue& value) const override
    {
        T extracted{};
        if (!S::Extract(value, extracted))
        {
            return false;
        }
        Setter()(command, extracted);
        return true;
    }

    bool SetFromKept(CommandBase* command, const QDXCommandsNamespace::Detail::KeptValue& kept,
                     const WeakValue& value) const override
    {
        if constexpr (Keeps)
        {
            if (kept.data != nullptr)
            {
                // The kept data holds a T, in the argument or copied into the bytes, aligned for it.
                Setter()(command, *static_cast<const T*>(kept.data));
                return true;
            }
        }
        return SetFrom(command, value);
    }

    void CopyFrom(CommandBase* command, const PropertyModel& source,
                  const CommandBase* sourceCommand) const override
    {
        // An options object of the command's own class shares the model: no cast is needed.
        const auto* typed = &source == this ? this : dynamic_cast<const TypedPropertyModel*>(&source);
        if (typed == nullptr)
        {
            ThrowTypeMismatch(source);
        }
        Setter()(command, typed->Getter()(sourceCommand));
    }

    void GetInto(const CommandBase* command, std::shared_ptr<WeakValue>& value) const override
    {
        value = S::CreateWeakValue(Getter()(command));
    }

    bool GetPlainInto(const CommandBase* command, void* bytes, const std::string*& typeName) const override
    {
        if constexpr (ReadsPlain)
        {
            const T value = Getter()(command);
            std::memcpy(bytes, &value, sizeof(T));
            typeName = PlainTypeName();
            return true;
        }
        return PropertyModel::GetPlainInto(command, bytes, typeName);
    }

    /// The same property of another object of the class, for a type whose weak values are made and read
    /// plainly: the value would come back out of its weak value unchanged, so it is copied directly.
    bool SetFromPropertyOf(CommandBase* command, const PropertyModel& source,
                           const CommandBase* sourceCommand) const override
    {
        if constexpr (ReadsPlain)
        {
            if (&source == this)
            {
                Setter()(command, Getter()(sourceCommand));
                return true;
            }
        }
        return PropertyModel::SetFromPropertyOf(command, source, sourceCommand);
    }

    const QDXCommandsNamespace::StrongTypeBase& GetStrongTypeInstance() const override
    {
        return S::GetInstance();
    }

private:
    static constexpr bool Keeps = QDXCommandsNamespace::Detail::TravelsInline<T> &&
                                  sizeof(T) <= sizeof(QDXCommandsNamespace::Detail::KeptValue::bytes);
    static constexpr bool ReadsPlain = QDXCommandsNamespace::Detail::TravelsInline<T> &&
                                       QDXCommandsNamespace::Detail::HasPlainWeakValues<S>::value;

    typename PropertyAccessors<T>::Setter Setter() const
    {
        return reinterpret_cast<typename PropertyAccessors<T>::Setter>(Accessors().setter);
    }
    typename PropertyAccessors<T>::Getter Getter() const
    {
        return reinterpret_cast<typename PropertyAccessors<T>::Getter>(Accessors().getter);
    }
};
