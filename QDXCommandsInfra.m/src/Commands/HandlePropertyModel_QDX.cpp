// HandlePropertyModel_QDX.cpp - A property registered as a ready handle, seen as a property model.
#include "Commands/HandlePropertyModel_QDX.h"

#include "Property_QDX.h"

#include <memory>

namespace
{

// Reads all the metadata once, so the model's descriptor is a snapshot that later reads do not
// refresh from the handle. The two direction flags give three kinds: both true is InOut, in alone
// is In, and anything else is Out.
PropertyDescriptor DescriptorOf(const PropertyBase& handle)
{
    return PropertyDescriptor{handle.GetName(), QDXCommandsNamespace::SharedText(handle.GetDescription()),
                              QDXCommandsNamespace::SharedText(handle.GetDetailedDescription()),
                              handle.IsOptional() ? PropertyBase::Optional : PropertyBase::Required,
                              handle.IsInOrInOut()
                                  ? (handle.IsOutOrInOut() ? PropertyBase::InOut : PropertyBase::In)
                                  : PropertyBase::Out};
}

} // namespace

// The copied handle shares its implementation with the caller's, so a value set through this model
// shows up there too. An empty handle throws std::logic_error while the descriptor is read.
HandlePropertyModel::HandlePropertyModel(const PropertyBase& handle)
    : PropertyModel(DescriptorOf(handle)), _handle(handle)
{
}

// PropertyBase::CanBeSetFrom is not const, which is why _handle is mutable.
bool HandlePropertyModel::CanBeSetFrom(const WeakValue& value) const
{
    return _handle.CanBeSetFrom(value);
}

bool HandlePropertyModel::SetFrom(CommandBase* /*command*/, const WeakValue& value) const
{
    return _handle.SetFrom(value);
}

void HandlePropertyModel::CopyFrom(CommandBase* /*command*/, const PropertyModel& source,
                                   const CommandBase* sourceCommand) const
{
    // A source that is bound already is copied handle to handle, and its command is not needed.
    if (const PropertyBase* handle = source.ReadyHandle())
    {
        _handle.SetFrom(*handle);
        return;
    }
    // The source is bound to its command only for this copy.
    auto bound = std::make_shared<ModelPropertyImpl>(source, const_cast<CommandBase*>(sourceCommand));
    // The temporary implementation holds plain pointers to the source model and command, so the
    // handle must not be kept after this call.
    _handle.SetFrom(ModelPropertyImpl::HandleOf(std::move(bound)));
}

void HandlePropertyModel::GetInto(const CommandBase* /*command*/, std::shared_ptr<WeakValue>& value) const
{
    _handle.GetInto(value);
}

const QDXCommandsNamespace::StrongTypeBase& HandlePropertyModel::GetStrongTypeInstance() const
{
    return _handle.GetStrongTypeInstance();
}

QDXFunctionPointer HandlePropertyModel::GetGetterFunctionPointer() const
{
    return _handle.GetGetterFunctionPointer();
}

QDXFunctionPointer HandlePropertyModel::GetSetterFunctionPointer() const
{
    return _handle.GetSetterFunctionPointer();
}

bool HandlePropertyModel::IsESPrimitive() const
{
    return _handle.IsESPrimitive();
}
