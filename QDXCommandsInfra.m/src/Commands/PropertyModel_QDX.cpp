// PropertyModel_QDX.cpp - What all objects of a command class share about one property.
#include "PropertyModel_QDX.h"

#include "TypedValues/NameRules_QDX.h"

#include <stdexcept>
#include <utility>

using QDXCommandsNamespace::Detail::PropertyRegistration;

namespace
{

// Checks before anything is stored, then hands the name on without copying it.
std::string CheckedPropertyName(std::string_view view)
{
    // Makes an owned string, so the model does not depend on how long the registration's text
    // lives.
    std::string name(view);
    QDXCommandsNamespace::Internal::CheckedName(name, "strong command property");
    return name;
}

} // namespace

// registration.accessors must not be null, as the table is copied from it. The pointer itself is
// kept only when the registration marks the table as static; otherwise _staticAccessors is null
// and just the copy remains.
PropertyModel::PropertyModel(const PropertyRegistration& registration)
    : _descriptor{CheckedPropertyName(registration.name),
                  QDXCommandsNamespace::SharedText(registration.description.View()),
                  QDXCommandsNamespace::SharedText(registration.detailedDescription.View()),
                  registration.requirement, registration.inOut},
      _accessors(*registration.accessors),
      _staticAccessors(registration.staticAccessors ? registration.accessors : nullptr),
      _isESPrimitive(registration.isESPrimitive)
{
    // Both accessors are required whatever the direction, so even a property that is only In needs
    // a getter.
    if (_accessors.setter == nullptr || _accessors.getter == nullptr)
    {
        throw std::logic_error("The property " + _descriptor.name + " needs both a setter and a getter.");
    }
}

// For a derived model that brings its own access, such as HandlePropertyModel. The accessors are
// null and IsESPrimitive would report false, so the derived class must override whatever relies on
// them.
PropertyModel::PropertyModel(PropertyDescriptor descriptor)
    : _descriptor(std::move(descriptor)), _accessors{}, _staticAccessors(nullptr), _isESPrimitive(false)
{
}

PropertyModel::~PropertyModel() = default;

// Carries the value across through a weak value, so the two models need not share a type: the
// source writes it and this model tries to take it.
bool PropertyModel::SetFromPropertyOf(CommandBase* command, const PropertyModel& source,
                                      const CommandBase* sourceCommand) const
{
    std::shared_ptr<WeakValue> value;
    source.GetInto(sourceCommand, value);
    // An empty value gives false without touching the command; the order of the test also prevents
    // reading through a null pointer.
    return value && SetFrom(command, *value);
}

// Uses the wording of PropertyBase::ThrowDownCastTypeMismatch, so a mismatch reads the same from
// models and from handles.
void PropertyModel::ThrowTypeMismatch(const PropertyModel& source)
{
    throw std::logic_error("Attempted to down-cast the property " + source.GetName() +
                           " to a property of another type.");
}
