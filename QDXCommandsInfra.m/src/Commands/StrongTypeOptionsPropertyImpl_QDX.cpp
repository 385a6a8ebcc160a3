// StrongTypeOptionsPropertyImpl_QDX.cpp - An optional command property seen as an options-object property.
#include "StrongTypeOptionsPropertyImpl_QDX.h"

#include "CommandBase_QDX.h"
#include "WeakValue_QDX.h"

#include <stdexcept>

namespace QDXCommandsNamespace
{

namespace
{

// An options object whose holder is empty has no command to reach, like a null object.
CommandBase* HeldCommand(const void* object)
{
    // The void pointer must really point to a std::shared_ptr<CommandBase>, as the cast cannot
    // check it. The result is a plain pointer that does not keep the command alive, so it is good
    // only while the holder is.
    return object == nullptr ? nullptr : static_cast<const std::shared_ptr<CommandBase>*>(object)->get();
}

} // namespace

// The name doubles as the key: SetFromImpl and GetIntoImpl look up the command's property by it,
// so it must be spelled as the command registered it.
StrongTypeOptionsPropertyImpl::StrongTypeOptionsPropertyImpl(const std::string& name,
                                                             const std::wstring& description)
    : StrongTypePropertyImplBase(name, description)
{
}

StrongTypeOptionsPropertyImpl::~StrongTypeOptionsPropertyImpl() = default;

StrongTypePropertyBase StrongTypeOptionsPropertyImpl::CreateProperty(const std::string& name,
                                                                     const std::wstring& description)
{
    return StrongTypeProperty<StrongTypeOptionsPropertyImpl>(
        new StrongTypeOptionsPropertyImpl(name, description));
}

bool StrongTypeOptionsPropertyImpl::SetFromImpl(void* object,
                                                const std::shared_ptr<const WeakValue>& value) const
{
    CommandBase* command = HeldCommand(object);
    if (command == nullptr)
    {
        // A missing command is an exception and not a false result, because false already tells
        // the caller that the value did not fit.
        throw std::runtime_error("Attempted to set property on NULL CommandBase pointer");
    }
    // The command is looked up anew on each call, so a holder that has been given another command
    // writes to that one.
    return command->GetReflectionInfo().SetPropertyFrom(GetName(), value);
}

void StrongTypeOptionsPropertyImpl::GetIntoImpl(const void* object, std::shared_ptr<WeakValue>& value) const
{
    const CommandBase* command = HeldCommand(object);
    // Unlike writing, reading without a command is no error: the caller simply keeps the value it
    // passed in.
    if (command != nullptr)
    {
        command->GetReflectionInfo().GetPropertyValue(GetName(), value);
    }
}

QDXFunctionPointer StrongTypeOptionsPropertyImpl::GetGetterFunctionPointerImpl() const
{
    return nullptr;
}

QDXFunctionPointer StrongTypeOptionsPropertyImpl::GetSetterFunctionPointerImpl() const
{
    return nullptr;
}

std::string StrongTypeOptionsPropertyImpl::GetTypeNameImpl() const
{
    return std::string();
}

} // namespace QDXCommandsNamespace
