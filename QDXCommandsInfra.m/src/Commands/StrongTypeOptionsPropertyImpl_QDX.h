// StrongTypeOptionsPropertyImpl_QDX.h - An optional command property seen as an options-object property.
#pragma once

#include "QDXExport_QDX.h"
#include "StrongTypeProperty_QDX.h"

#include <memory>
#include <string>

class WeakValue;

namespace QDXCommandsNamespace
{

/// Reads and writes the named property of the command held by an options object. The object handed to
/// SetFrom and GetInto is the options object's std::shared_ptr<CommandBase>.
class QDX_API StrongTypeOptionsPropertyImpl final : public StrongTypePropertyImplBase
{
public:
    StrongTypeOptionsPropertyImpl(const std::string& name, const std::wstring& description);
    ~StrongTypeOptionsPropertyImpl() override;

    /// The handle that command properties hand out as their options property.
    static StrongTypePropertyBase CreateProperty(const std::string& name, const std::wstring& description);

private:
    /// False when the value does not fit the command's property.
    bool SetFromImpl(void* object, const std::shared_ptr<const WeakValue>& value) const override;
    /// Leaves the value untouched when there is no command.
    void GetIntoImpl(const void* object, std::shared_ptr<WeakValue>& value) const override;
    /// No exported accessors: the script binding goes through SetFrom and GetInto.
    QDXFunctionPointer GetGetterFunctionPointerImpl() const override;
    QDXFunctionPointer GetSetterFunctionPointerImpl() const override;
    /// Empty: the type is the command property's.
    std::string GetTypeNameImpl() const override;
};

} // namespace QDXCommandsNamespace
