// ModelPropertyImpl_QDX.cpp - A property model bound to one command object.
#include "Property_QDX.h"

#include "StrongTypeOptionsPropertyImpl_QDX.h"

#include <utility>

// Nothing is owned here: the base keeps the address of the descriptor, and model and command are
// plain pointers. Whoever makes the object must keep the model alive as long as it is used, as
// ReflectionInfo does with its block.
ModelPropertyImpl::ModelPropertyImpl(const PropertyModel& model, CommandBase* command)
    : PropertyImplBase(model.Descriptor()), _model(&model), _command(command)
{
}

ModelPropertyImpl::~ModelPropertyImpl() = default;

// The pointer may alias a larger block, as in ReflectionInfo, and the handle then keeps that whole
// block alive.
PropertyBase ModelPropertyImpl::HandleOf(std::shared_ptr<PropertyImplBase> impl)
{
    return PropertyBase(std::move(impl));
}

bool ModelPropertyImpl::CanBeSetFromImpl(const WeakValue& value) const
{
    return _model->CanBeSetFrom(value);
}

void ModelPropertyImpl::SetFromImpl(const PropertyBase& other)
{
    // The other property must be a ModelPropertyImpl as well, because the copy needs its model and
    // its command.
    const ModelPropertyImpl& source = PropertyBase::DownCast<ModelPropertyImpl>(other);
    // The target's model does the copying, with the target command first and the source pair after
    // it.
    _model->CopyFrom(_command, *source._model, source._command);
}

bool ModelPropertyImpl::SetFromImpl(const WeakValue& value)
{
    return _model->SetFrom(_command, value);
}

void ModelPropertyImpl::GetIntoImpl(std::shared_ptr<WeakValue>& value) const
{
    _model->GetInto(_command, value);
}

const QDXCommandsNamespace::StrongTypeBase& ModelPropertyImpl::GetStrongTypeInstanceImpl() const
{
    return _model->GetStrongTypeInstance();
}

PropertyImplBase::FunctionPointer ModelPropertyImpl::GetGetterFunctionPointerImpl() const
{
    return _model->GetGetterFunctionPointer();
}

PropertyImplBase::FunctionPointer ModelPropertyImpl::GetSetterFunctionPointerImpl() const
{
    return _model->GetSetterFunctionPointer();
}

bool ModelPropertyImpl::IsESPrimitiveImpl() const
{
    return _model->IsESPrimitive();
}

// Replaces the base version, which throws. Only the name and the description are passed on to the
// new property.
QDXCommandsNamespace::StrongTypePropertyBase ModelPropertyImpl::CreateStrongTypePropertyImpl()
{
    return QDXCommandsNamespace::StrongTypeOptionsPropertyImpl::CreateProperty(GetName(), GetDescription());
}
