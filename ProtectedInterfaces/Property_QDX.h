// Property_QDX.h - A property model bound to one command object, and the typed handle around it.
#pragma once

#include "PropertyImplBase_QDX.h"
#include "PropertyModel_QDX.h"
#include "QDXExport_QDX.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>

class CommandBase;

/// A property of one command object: a model that may be shared by the whole class, and the command.
class QDX_API ModelPropertyImpl : public PropertyImplBase
{
public:
    ModelPropertyImpl(const PropertyModel& model, CommandBase* command);
    ~ModelPropertyImpl() override;

    const PropertyModel& GetModel() const { return *_model; }
    CommandBase* GetCommand() const { return _command; }

    /// The handle that shares the implementation.
    static PropertyBase HandleOf(std::shared_ptr<PropertyImplBase> impl);

private:
    bool CanBeSetFromImpl(const WeakValue& value) const override;
    void SetFromImpl(const PropertyBase& other) override;
    bool SetFromImpl(const WeakValue& value) override;
    void GetIntoImpl(std::shared_ptr<WeakValue>& value) const override;
    const QDXCommandsNamespace::StrongTypeBase& GetStrongTypeInstanceImpl() const override;
    FunctionPointer GetGetterFunctionPointerImpl() const override;
    FunctionPointer GetSetterFunctionPointerImpl() const override;
    bool IsESPrimitiveImpl() const override;
    QDXCommandsNamespace::StrongTypePropertyBase CreateStrongTypePropertyImpl() override;

    const PropertyModel* _model;
    CommandBase* _command;
};

namespace QDXCommandsNamespace
{
namespace Detail
{
// Built before the implementation that refers to it.
template <class T, class S> struct OwnedModel
{
    OwnedModel(const QDXCommandsNamespace::Detail::PropertyAccessorSet& accessors, std::string_view name,
               std::wstring_view description, std::wstring_view detailedDescription,
               PropertyBase::InOutType inOut, PropertyBase::ArgRequirement requirement, bool isESPrimitive)
        : model(QDXCommandsNamespace::Detail::PropertyRegistration{name, description, detailedDescription,
                                                                   inOut, requirement, &accessors, false,
                                                                   &S::GetInstance(), isESPrimitive})
    {
    }
    TypedPropertyModel<T, S> model;
};
} // namespace Detail
} // namespace QDXCommandsNamespace

/// A property of value type T whose strong type is S (a StrongType<T> with static Extract,
/// CreateWeakValue and GetInstance), with a model of its own.
template <class T, class S>
class PropertyImpl final : private QDXCommandsNamespace::Detail::OwnedModel<T, S>,
                           public ModelPropertyImpl,
                           public PropertyAccessors<T>
{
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
        : QDXCommandsNamespace::Detail::OwnedModel<T, S>(
              QDXCommandsNamespace::Detail::PropertyAccessorSet{
                  nullptr, reinterpret_cast<QDXFunctionPointer>(setter),
                  reinterpret_cast<QDXFunctionPointer>(getter),
                  reinterpret_cast<QDXFunctionPointer>(primitiveSetter),
                  reinterpret_cast<QDXFunctionPointer>(primitiveGetter),
                  reinterpret_cast<QDXFunctionPointer>(objectSetter),
                  reinterpret_cast<QDXFunctionPointer>(objectGetter), 0, 0},
              name, description, detailedDescription, inOut, requirement, isESPrimitive),
          ModelPropertyImpl(this->model, command)
    {
    }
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

    /// Shares the implementation of a handle whose property has value type T and strong type S.
    explicit Property(const PropertyBase& other) : PropertyBase(Typed(other)) {}

private:
    static const std::shared_ptr<PropertyImplBase>& Typed(const PropertyBase& other)
    {
        const ModelPropertyImpl& impl = DownCast<ModelPropertyImpl>(other);
        if (dynamic_cast<const TypedPropertyModel<T, S>*>(&impl.GetModel()) == nullptr)
        {
            ThrowDownCastTypeMismatch(impl);
        }
        return GetImplsPtr(other);
    }
};
