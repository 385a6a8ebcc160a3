// HandlePropertyModel_QDX.h - A property registered as a ready handle, seen as a property model.
#pragma once

#include "PropertyModel_QDX.h"

/// Forwards to the handle and ignores the command it is given: the handle is bound already. Such a
/// property is of one object only, so a record that holds one is never shared.
class HandlePropertyModel final : public PropertyModel
{
public:
    explicit HandlePropertyModel(const PropertyBase& handle);

    bool CanBeSetFrom(const WeakValue& value) const override;
    bool SetFrom(CommandBase* command, const WeakValue& value) const override;
    void CopyFrom(CommandBase* command, const PropertyModel& source,
                  const CommandBase* sourceCommand) const override;
    void GetInto(const CommandBase* command, std::shared_ptr<WeakValue>& value) const override;
    const QDXCommandsNamespace::StrongTypeBase& GetStrongTypeInstance() const override;
    QDXFunctionPointer GetGetterFunctionPointer() const override;
    QDXFunctionPointer GetSetterFunctionPointer() const override;
    bool IsESPrimitive() const override;
    const PropertyBase* ReadyHandle() const override { return &_handle; }

private:
    mutable PropertyBase _handle;
};
