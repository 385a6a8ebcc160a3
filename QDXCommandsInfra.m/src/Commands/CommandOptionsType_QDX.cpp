// CommandOptionsType_QDX.cpp - The strong type of options objects: a command instance held for the script.
#include "CommandOptionsType_QDX.h"

#include "CommandBase_QDX.h"
#include "TypedValues/ExplicitInstantiation_QDX.h"
#include "TypedValues/ValueOverloads_QDX.h"

#include <stdexcept>

namespace QDXCommandsNamespace
{

// Presents a shared pointer to a command as the script type "CommandOptions". Its properties are
// not fixed for the type: each request unwraps the held command and reads that command's
// reflection info, so two options objects can offer different properties. Listing and single
// lookup both leave out required properties. Methods, by contrast, belong to the type and are the
// same for all options objects.
template class QDX_INSTANTIATION_API StrongType<std::shared_ptr<CommandBase>>;
template class QDX_INSTANTIATION_API StrongTypeSingleton<CommandOptionsType, std::shared_ptr<CommandBase>,
                                                         StrongType<std::shared_ptr<CommandBase>>>;

std::shared_ptr<CommandOptionsType> CommandOptionsType::_instance;

namespace
{

// data points to the holder of an options object; an empty holder has no properties to offer.
const CommandBase& HeldCommand(const void* data)
{
    // The data is the address of a shared pointer, not of a command, so there are two levels to
    // check: the address itself and the pointer stored there.
    const auto* holder = static_cast<const std::shared_ptr<CommandBase>*>(data);
    if (holder == nullptr || !*holder)
    {
        throw std::invalid_argument("The options object holds no command.");
    }
    return **holder;
}

const CommandBase& HeldCommand(const std::shared_ptr<const WeakValue>& value, const std::string& typeName)
{
    void* data = nullptr;
    // The value is tested before it is asked for its data. A mismatch of type is a
    // std::logic_error, while an empty holder of the right type gets std::invalid_argument from
    // the overload above.
    if (!value || !value->GetData(typeName, data))
    {
        throw std::logic_error("Unexpected Code Path: weak value passed in is not of CommandOptions type");
    }
    return HeldCommand(data);
}

// Only optional properties can be set through an options object; they are visited in name order.
template <class Visit> void ForEachOptionsProperty(const CommandBase& command, Visit visit)
{
    const PropertyManager& properties = command.GetReflectionInfo().GetProperties();
    for (PropertyManager::ConstIterator entry = properties.Begin(); entry != properties.End(); ++entry)
    {
        if (entry->second.IsOptional())
        {
            // The conversion is done on a copy, so the record of the held command stays as it is.
            PropertyBase property = entry->second;
            // The property handed to the visitor is a temporary that ends with the call; a visitor
            // has to copy what it wants to keep.
            visit(property.CreateStrongTypeProperty());
        }
    }
}

} // namespace

CommandOptionsType::CommandOptionsType() : StrongTypeSingleton("CommandOptions") {}

void CommandOptionsType::Register(const StrongTypeMethod& method) const
{
    // Adds to the shared method list although the function is const, so the method becomes visible
    // on all options objects.
    _methods.Add(method);
}

std::wstring CommandOptionsType::GetDescriptionImpl() const
{
    return L"temporary description";
}

bool CommandOptionsType::GetFromUndefinedImpl(std::shared_ptr<CommandBase>& /*value*/) const
{
    // Undefined is never turned into an options object, and the value passed in stays untouched.
    return false;
}

const StrongTypeMethodManager& CommandOptionsType::GetMethodManagerImpl() const
{
    return _methods;
}

void CommandOptionsType::RegisterPropertiesWithImpl(const IPropertyRegisterHelper& helper,
                                                    const std::shared_ptr<const WeakValue>& value) const
{
    // Helpers get names only, in name order. The type name is passed along so that a weak value of
    // another type is refused before a property is visited.
    ForEachOptionsProperty(HeldCommand(value, StrongTypeBase::GetName()),
                           [&](const StrongTypePropertyBase& property)
                           { helper.RegisterPropertyName(property.GetName()); });
}

void CommandOptionsType::GetPropertyNamesAndDescriptionImpl(const std::shared_ptr<const WeakValue>& value,
                                                            std::vector<std::string>& names,
                                                            std::vector<std::wstring>& descriptions) const
{
    // The lists are replaced, not extended. Clearing comes before the held command is checked, so
    // both are empty if that check throws.
    names.clear();
    descriptions.clear();
    ForEachOptionsProperty(HeldCommand(value, StrongTypeBase::GetName()),
                           [&](const StrongTypePropertyBase& property)
                           {
                               // Both lists grow together: the description at an index belongs to
                               // the name at the same index.
                               names.push_back(property.GetName());
                               descriptions.push_back(property.GetDescription());
                           });
}

StrongTypePropertyBase CommandOptionsType::GetStrongTypePropertyImpl(const std::string& propertyName,
                                                                     const void* data) const
{
    const PropertyManager& properties = HeldCommand(data).GetReflectionInfo().GetProperties();
    const PropertyManager::ConstIterator found = properties.Find(propertyName);
    // A required property is reported just like a missing one, which keeps this lookup in
    // agreement with the names that the listing functions give out.
    if (found == properties.End() || !found->second.IsOptional())
    {
        throw std::logic_error("Attempting to access a non-existent property.");
    }
    PropertyBase property = found->second;
    return property.CreateStrongTypeProperty();
}

} // namespace QDXCommandsNamespace

QDX_DEFINE_VALUE_OVERLOADS(CommandOptionsType, std::shared_ptr<CommandBase>)
