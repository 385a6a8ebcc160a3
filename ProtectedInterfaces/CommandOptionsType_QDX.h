// CommandOptionsType_QDX.h - The strong type of options objects: a command instance held for the script.
#pragma once

#include "QDXExport_QDX.h"
#include "StrongTypeMethod_QDX.h"
#include "StrongTypeSingleton_QDX.h"
#include "StrongType_QDX.h"
#include "WeakValue_QDX.h"

#include <memory>
#include <string>
#include <vector>

class CommandBase;

namespace QDXCommandsNamespace
{

class CommandOptionsType;

extern template class QDX_API StrongType<std::shared_ptr<CommandBase>>;
extern template class QDX_API StrongTypeSingleton<CommandOptionsType, std::shared_ptr<CommandBase>,
                                                  StrongType<std::shared_ptr<CommandBase>>>;

/// "CommandOptions": an instance of a command, held in a std::shared_ptr<CommandBase>, whose optional
/// properties a script sets by name before passing it as the last argument of a call to that command.
/// Its properties are those of the command a value holds, so they are asked of a value, not of the type.
/// Values travel by pointer and cannot be made from the script's undefined value.
class QDX_API CommandOptionsType final
    : public StrongTypeSingleton<CommandOptionsType, std::shared_ptr<CommandBase>,
                                 StrongType<std::shared_ptr<CommandBase>>>
{
public:
    static constexpr bool IsESPrimitiveType = false;
    static constexpr const char* ClassWord = "CommandOptions";

    /// Adds a method that scripts can call on every options object. Methods are configuration of the
    /// type, so they can be added to the shared instance, which is reached as a constant.
    void Register(const StrongTypeMethod& method) const;

private:
    friend StrongTypeSingleton<CommandOptionsType, std::shared_ptr<CommandBase>,
                               StrongType<std::shared_ptr<CommandBase>>>;
    CommandOptionsType();

    std::wstring GetDescriptionImpl() const override;
    bool GetFromUndefinedImpl(std::shared_ptr<CommandBase>& value) const override;
    const StrongTypeMethodManager& GetMethodManagerImpl() const override;
    /// The optional properties of the held command, in name order.
    void RegisterPropertiesWithImpl(const IPropertyRegisterHelper& helper,
                                    const std::shared_ptr<const WeakValue>& value) const override;
    void GetPropertyNamesAndDescriptionImpl(const std::shared_ptr<const WeakValue>& value,
                                            std::vector<std::string>& names,
                                            std::vector<std::wstring>& descriptions) const override;
    /// data points to the std::shared_ptr<CommandBase> of an options object.
    StrongTypePropertyBase GetStrongTypePropertyImpl(const std::string& propertyName,
                                                     const void* data) const override;

    mutable StrongTypeMethodManager _methods;

    static std::shared_ptr<CommandOptionsType> _instance;
};

} // namespace QDXCommandsNamespace

// The strong type of a command holder found by overload, for templates that hold only the value type.

QDX_API std::shared_ptr<WeakValue> CreateWeakValue(const std::shared_ptr<CommandBase>& value);
QDX_API bool Extract(const WeakValue& weakValue, std::shared_ptr<CommandBase>& value);
/// The argument only selects the overload.
QDX_API const QDXCommandsNamespace::CommandOptionsType&
GetInstance(const std::shared_ptr<CommandBase>& value);
