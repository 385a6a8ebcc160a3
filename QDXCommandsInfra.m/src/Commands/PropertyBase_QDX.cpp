// PropertyBase_QDX.cpp - Named, typed properties through which a command takes arguments and gives results.
#include "PropertyBase_QDX.h"

#include "TypedValues/NameRules_QDX.h"

#include <stdexcept>
#include <utility>

using QDXCommandsNamespace::StrongTypeBase;
using QDXCommandsNamespace::StrongTypePropertyBase;

// ---- PropertyBase: every operation checks the handle and forwards.

PropertyBase::PropertyBase() = default;
// Copying a handle shares the implementation. Assignment therefore rebinds this handle to another
// property, while SetFrom(const PropertyBase&) passes a value to the property it already refers
// to.
PropertyBase::PropertyBase(const PropertyBase& other) = default;
// The source is left without an implementation, so using it afterwards throws from Impl().
PropertyBase::PropertyBase(PropertyBase&& other) noexcept = default;
PropertyBase& PropertyBase::operator=(const PropertyBase& other) = default;
PropertyBase& PropertyBase::operator=(PropertyBase&& other) noexcept = default;
PropertyBase::~PropertyBase() = default;

// Takes ownership of the raw pointer: it must come from new and must not belong to another shared
// pointer, or it would be deleted twice.
PropertyBase::PropertyBase(PropertyImplBase* impl) : _impl(impl) {}

// An empty pointer is accepted here and reported only when the handle is first used.
PropertyBase::PropertyBase(std::shared_ptr<PropertyImplBase> impl) : _impl(std::move(impl)) {}

// Does not check for an empty handle, so the result may be null.
const std::shared_ptr<PropertyImplBase>& PropertyBase::GetImplsPtr(const PropertyBase& property)
{
    return property._impl;
}

// The forwarding operations all pass through this check. It is const but returns a mutable
// implementation, as a const handle does not make the shared property const.
PropertyImplBase& PropertyBase::Impl() const
{
    if (!_impl)
    {
        throw std::logic_error("Attempted to use uninitialized PropertyBase object.");
    }
    return *_impl;
}

// The same check as Impl(), for a property about to be down-cast, with a message that tells the
// two cases apart.
PropertyImplBase& PropertyBase::CheckedImpl(const PropertyBase& property)
{
    if (!property._impl)
    {
        throw std::logic_error("Unset Impl while attempting to down-cast.");
    }
    return *property._impl;
}

void PropertyBase::ThrowDownCastTypeMismatch(const PropertyImplBase& impl)
{
    throw std::logic_error("Attempted to down-cast the property " + impl.GetName() +
                           " to a property of another type.");
}

const std::string& PropertyBase::GetName() const
{
    return Impl().GetName();
}

const std::wstring& PropertyBase::GetDescription() const
{
    return Impl().GetDescription();
}

std::wstring PropertyBase::GetDetailedDescription() const
{
    return Impl().GetDetailedDescription();
}

const StrongTypeBase& PropertyBase::GetStrongTypeInstance() const
{
    return Impl().GetStrongTypeInstance();
}

const std::string& PropertyBase::GetTypeName() const
{
    return Impl().GetTypeName();
}

const std::string& PropertyBase::GetRootTypeName() const
{
    return Impl().GetRootTypeName();
}

std::string PropertyBase::GetTypeDocName() const
{
    return Impl().GetTypeDocName();
}

bool PropertyBase::IsESPrimitive() const
{
    return Impl().IsESPrimitive();
}

bool PropertyBase::IsOptional() const
{
    return Impl().IsOptional();
}

bool PropertyBase::IsInOrInOut() const
{
    return Impl().IsInOrInOut();
}

bool PropertyBase::IsOutOrInOut() const
{
    return Impl().IsOutOrInOut();
}

// Two kinds of emptiness fail differently: a handle without implementation throws std::logic_error
// here, and an empty value pointer throws std::invalid_argument in PropertyImplBase.
bool PropertyBase::CanBeSetFrom(const std::shared_ptr<const WeakValue>& value)
{
    return Impl().CanBeSetFrom(value);
}

bool PropertyBase::CanBeSetFrom(const WeakValue& value)
{
    return Impl().CanBeSetFrom(value);
}

bool PropertyBase::SetFrom(const std::shared_ptr<const WeakValue>& value)
{
    return Impl().SetFrom(value);
}

bool PropertyBase::SetFrom(const WeakValue& value)
{
    return Impl().SetFrom(value);
}

// Checks this handle only. Whether the other one is set and of a fitting kind is left to the
// implementation's SetFromImpl.
void PropertyBase::SetFrom(const PropertyBase& other)
{
    Impl().SetFrom(other);
}

void PropertyBase::GetInto(std::shared_ptr<WeakValue>& value) const
{
    Impl().GetInto(value);
}

PropertyBase::FunctionPointer PropertyBase::GetGetterFunctionPointer() const
{
    return Impl().GetGetterFunctionPointer();
}

PropertyBase::FunctionPointer PropertyBase::GetSetterFunctionPointer() const
{
    return Impl().GetSetterFunctionPointer();
}

StrongTypePropertyBase PropertyBase::CreateStrongTypeProperty()
{
    return Impl().CreateStrongTypeProperty();
}

// ---- PropertyImplBase

namespace
{

// Checks before anything is stored, then hands the name on without copying it.
std::string CheckedPropertyName(std::string name)
{
    QDXCommandsNamespace::Internal::CheckedName(name, "strong command property");
    // Returning a by-value parameter moves it, so the string's buffer can go on to the descriptor.
    return name;
}

// The value handed in is outside input: reject an empty pointer instead of reading through it.
const WeakValue& Checked(const std::shared_ptr<const WeakValue>& value, const std::string& propertyName)
{
    if (!value)
    {
        throw std::invalid_argument("The value for the property " + propertyName +
                                    " is missing (an empty pointer).");
    }
    return *value;
}

} // namespace

// The descriptor takes requirement before inOut, the reverse of the parameter order. The braces
// evaluate left to right, so a rejected name throws before the texts are built. _descriptor points
// into this same object, so a memberwise copy would still refer to the original's _own.
PropertyImplBase::PropertyImplBase(std::string name, std::wstring_view description,
                                   std::wstring_view detailedDescription, PropertyBase::InOutType inOut,
                                   PropertyBase::ArgRequirement requirement)
    : _own{CheckedPropertyName(std::move(name)), QDXCommandsNamespace::SharedText(description),
           QDXCommandsNamespace::SharedText(detailedDescription), requirement, inOut},
      _descriptor(&_own)
{
}

// Keeps the address of a descriptor owned elsewhere, which must outlive this object. The name is
// not checked again, and _own stays unused.
PropertyImplBase::PropertyImplBase(const PropertyDescriptor& descriptor) : _descriptor(&descriptor) {}

PropertyImplBase::~PropertyImplBase() = default;

// The public methods here do the shared work, such as rejecting empty pointers, and leave the rest
// to the Impl methods that a class like ModelPropertyImpl supplies.
const StrongTypeBase& PropertyImplBase::GetStrongTypeInstance() const
{
    return GetStrongTypeInstanceImpl();
}

// The type names are read from the strong type instance, so an implementation supplies that one
// object and not each name.
const std::string& PropertyImplBase::GetTypeName() const
{
    return GetStrongTypeInstance().GetName();
}

const std::string& PropertyImplBase::GetRootTypeName() const
{
    return GetStrongTypeInstance().GetRootName();
}

std::string PropertyImplBase::GetTypeDocName() const
{
    return GetStrongTypeInstance().GetDocName(false);
}

bool PropertyImplBase::IsESPrimitive() const
{
    return IsESPrimitiveImpl();
}

// An empty pointer throws and does not give false, so false is left to mean that the value itself
// does not fit.
bool PropertyImplBase::CanBeSetFrom(const std::shared_ptr<const WeakValue>& value) const
{
    return CanBeSetFromImpl(Checked(value, GetName()));
}

bool PropertyImplBase::CanBeSetFrom(const WeakValue& value) const
{
    return CanBeSetFromImpl(value);
}

// The pointer is checked before the implementation is called, so an empty one leaves the property
// as it was.
bool PropertyImplBase::SetFrom(const std::shared_ptr<const WeakValue>& value)
{
    return SetFromImpl(Checked(value, GetName()));
}

bool PropertyImplBase::SetFrom(const WeakValue& value)
{
    return SetFromImpl(value);
}

void PropertyImplBase::SetFrom(const PropertyBase& other)
{
    SetFromImpl(other);
}

// The pointer is passed by reference, so the implementation can replace it. Callers such as
// PropertyModel::SetFromPropertyOf also allow for it staying empty.
void PropertyImplBase::GetInto(std::shared_ptr<WeakValue>& value) const
{
    GetIntoImpl(value);
}

PropertyImplBase::FunctionPointer PropertyImplBase::GetGetterFunctionPointer() const
{
    return GetGetterFunctionPointerImpl();
}

PropertyImplBase::FunctionPointer PropertyImplBase::GetSetterFunctionPointer() const
{
    return GetSetterFunctionPointerImpl();
}

StrongTypePropertyBase PropertyImplBase::CreateStrongTypeProperty()
{
    return CreateStrongTypePropertyImpl();
}

// The default for implementations that offer no strong type property: callers get an exception,
// not an empty result.
StrongTypePropertyBase PropertyImplBase::CreateStrongTypePropertyImpl()
{
    throw std::invalid_argument("not implemented");
}
