// CommandOptionsConstructor_QDX.h - The companion command that makes an options object for a command.
#pragma once

#include "CommandBase_QDX.h"
#include "QDXExport_QDX.h"

#include <cstdint>
#include <memory>

/// Serves a command's createOptions: wraps a fresh instance of the command, the options object, and
/// returns it as a "CommandOptions" value. Named after the command with "Options" appended; one empty
/// signature; its body does nothing.
class QDX_API CommandOptionsConstructor : public CommandBase
{
public:
    /// Throws std::invalid_argument for an empty command.
    explicit CommandOptionsConstructor(const std::shared_ptr<CommandBase>& command);
    ~CommandOptionsConstructor() override;

    /// The construction function of the standard form. Without a command to wrap there is nothing to
    /// register, so it fails as the constructor does for an empty command.
    static CommandBase* CreateCommandObject();

    bool IsAConstructor() const override;

    void SetReturnValue(const std::shared_ptr<CommandBase>& command);
    const std::shared_ptr<CommandBase>& GetReturnValue() const;

    /// The accessors of the "returnValue" property; std::invalid_argument for a null command or one of
    /// another class.
    static void SetReturnValueStatic(CommandBase* command, const std::shared_ptr<CommandBase>& value);
    static std::shared_ptr<CommandBase> GetReturnValueStatic(const CommandBase* command);
    /// The exported pair for the script binding, on the holder of a companion; failures come as
    /// std::runtime_error. The getter returns a new holder that the caller owns.
    static void SetReturnValueStaticES(std::shared_ptr<CommandBase>* holder,
                                       const std::shared_ptr<CommandBase>& value);
    static std::shared_ptr<CommandBase>* GetReturnValueStaticES(const std::shared_ptr<CommandBase>* holder);

private:
    CommandOptionsConstructor();

    void RegisterReflectionInfo();
    void RunImpl() override;
    std::uint64_t SizeOfImpl() const override;

    std::shared_ptr<CommandBase> _command;
};
