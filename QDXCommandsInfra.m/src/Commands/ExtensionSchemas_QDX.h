// ExtensionSchemas_QDX.h - The schemas a module keeps for the commands its construction functions build.
#pragma once

#include <memory>
#include <unordered_map>

class CommandBase;
class CommandSchema;

namespace QDXCommandsNamespace
{
namespace Internal
{

/// One schema per construction function, kept by the module that registered the function and dropped
/// with it: nothing outlives the library whose code a schema refers to. A command built through the
/// function compares its registrations with that schema; one that registers otherwise builds its own,
/// which replaces the schema once the construction has completed. The schemas are the thread's that
/// registered the functions, the host's: a construction on another thread bypasses them.
class ExtensionSchemas
{
public:
    using ConstructionFunction = std::shared_ptr<CommandBase> (*)();

    /// The schema of the fully built prototype serves the commands the function builds.
    void Adopt(ConstructionFunction function, const CommandBase& prototype);
    /// Calls the function with its schema offered to the command it builds; may return null.
    std::shared_ptr<CommandBase> Construct(ConstructionFunction function);

private:
    std::shared_ptr<CommandSchema>& SchemaOf(ConstructionFunction function);
    void PublishOwn(const CommandBase& command, std::shared_ptr<CommandSchema>& schema);

    // The registering thread, told by a thread-local address, which costs no call to read.
    const void* _owner = nullptr;
    std::unordered_map<ConstructionFunction, std::shared_ptr<CommandSchema>> _schemas;
    // A script calls one command many times in a row.
    ConstructionFunction _lastFunction = nullptr;
    std::shared_ptr<CommandSchema>* _lastSchema = nullptr;
};

} // namespace Internal
} // namespace QDXCommandsNamespace
