// CommandOptionsConstructor_QDX.cpp - The companion command that makes an options object for a command.
#include "CommandOptionsConstructor_QDX.h"

#include "ByteWidening_QDX.h"
#include "CommandOptionsType_QDX.h"
#include "detail/StrongTypeSupport_QDX.h"

#include <stdexcept>
#include <string>

namespace
{

// Implements a command whose return value is the command object it was constructed with, so that a
// script can obtain that object and set options on it. Construction rejects a null command, stores
// it and registers a name derived from the command's own name; running then has nothing left to
// do. The static accessors check the command's runtime type before they reach the stored pointer.
// Their ES forms take pointers to shared pointers and pass exceptions through
// CallForScriptBinding.
const std::shared_ptr<CommandBase>& CheckedCommand(const std::shared_ptr<CommandBase>& command)
{
    if (!command)
    {
        throw std::invalid_argument("NULL Command passed into CommandOptionsConstructor constructor.");
    }
    return command;
}

// The two accessor directions differ only in the word of their messages.
[[noreturn]] void ThrowNullCommand(const char* direction)
{
    throw std::invalid_argument(std::string("null command pointer in ") + direction + " static method");
}

template <class Companion, class Command> Companion& CheckedCompanion(Command* command, const char* direction)
{
    // Null is tested before the cast because dynamic_cast also yields null for a wrong type, and
    // the two cases have different messages. A null command with "set" gives "null command pointer
    // in set static method".
    if (command == nullptr)
    {
        ThrowNullCommand(direction);
    }
    auto* companion = dynamic_cast<Companion*>(command);
    if (companion == nullptr)
    {
        throw std::invalid_argument(std::string("invalid command type pointer in ") + direction +
                                    " static method");
    }
    return *companion;
}

template <class Holder> Holder& CheckedHolder(Holder* holder, const char* direction)
{
    // Checks the outer pointer only. A holder that exists but is empty hands on a null command,
    // which CheckedCompanion rejects with the same message.
    if (holder == nullptr)
    {
        ThrowNullCommand(direction);
    }
    return *holder;
}

} // namespace

// The command must be stored before the registration runs, because the registered name is read
// from it.
CommandOptionsConstructor::CommandOptionsConstructor(const std::shared_ptr<CommandBase>& command)
    : _command(CheckedCommand(command))
{
    RegisterReflectionInfo();
}

// Delegating keeps the null check in one place: nothing here is ever read through the missing command.
CommandOptionsConstructor::CommandOptionsConstructor()
    : CommandOptionsConstructor(std::shared_ptr<CommandBase>())
{
}

CommandOptionsConstructor::~CommandOptionsConstructor() = default;

// Ends in std::invalid_argument rather than a new object: the default constructor passes an empty
// pointer, which the null check refuses.
CommandBase* CommandOptionsConstructor::CreateCommandObject()
{
    return new CommandOptionsConstructor();
}

bool CommandOptionsConstructor::IsAConstructor() const
{
    return true;
}

void CommandOptionsConstructor::SetReturnValue(const std::shared_ptr<CommandBase>& command)
{
    // An empty pointer is accepted here, unlike in the constructor. The registered name and
    // description stay those of the first command.
    _command = command;
}

const std::shared_ptr<CommandBase>& CommandOptionsConstructor::GetReturnValue() const
{
    return _command;
}

void CommandOptionsConstructor::SetReturnValueStatic(CommandBase* command,
                                                     const std::shared_ptr<CommandBase>& value)
{
    CheckedCompanion<CommandOptionsConstructor>(command, "set").SetReturnValue(value);
}

std::shared_ptr<CommandBase> CommandOptionsConstructor::GetReturnValueStatic(const CommandBase* command)
{
    return CheckedCompanion<const CommandOptionsConstructor>(command, "get").GetReturnValue();
}

void CommandOptionsConstructor::SetReturnValueStaticES(std::shared_ptr<CommandBase>* holder,
                                                       const std::shared_ptr<CommandBase>& value)
{
    QDXCommandsNamespace::CallForScriptBinding(
        [&] { SetReturnValueStatic(CheckedHolder(holder, "set").get(), value); });
}

std::shared_ptr<CommandBase>*
CommandOptionsConstructor::GetReturnValueStaticES(const std::shared_ptr<CommandBase>* holder)
{
    return QDXCommandsNamespace::CallForScriptBinding(
        [&] {
            // The caller receives a shared pointer allocated with new and has to delete it. It
            // shares ownership, so the command outlives this companion if need be.
            return new std::shared_ptr<CommandBase>(GetReturnValueStatic(CheckedHolder(holder, "get").get()));
        });
}

void CommandOptionsConstructor::RegisterReflectionInfo()
{
    using QDXCommandsNamespace::CommandOptionsType;
    // For a command named "Trim" this registers "TrimOptions" with the description "Constructs
    // options object for Trim command."
    const std::string& commandName = _command->GetName();
    std::wstring description = L"Constructs options object for ";
    QDXCommandsNamespace::AppendWidenedBytes(description, commandName);
    description += L" command.";
    RegisterCommandInfo(commandName + "Options", description);
    RegisterReturnValue<std::shared_ptr<CommandBase>, CommandOptionsType>(
        L"The options object that was created.", EMPTY_DETAILED_DESCRIPTION, &SetReturnValueStatic,
        &GetReturnValueStatic, &SetReturnValueStaticES, &GetReturnValueStaticES);
    // The single signature is empty and has no conversion function, so the script passes no
    // arguments.
    RegisterArgList(ArgumentList(), nullptr);
}

// The result has been in place since construction, so there is no work to run.
void CommandOptionsConstructor::RunImpl() {}

std::uint64_t CommandOptionsConstructor::SizeOfImpl() const
{
    // Counts this object alone, not the command it shares.
    return sizeof(CommandOptionsConstructor);
}
