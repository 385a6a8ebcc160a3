// ExtensionSchemas_QDX.cpp - The schemas a module keeps for the commands its construction functions build.
#include "Commands/ExtensionSchemas_QDX.h"
#include "Foundation/HotPath_QDX.h"
#include "Foundation/ThreadMark_QDX.h"

#include "CommandBase_QDX.h"
#include "Commands/CommandSchema_QDX.h"

using QDXCommandsNamespace::Internal::ExtensionSchemas;
using QDXCommandsNamespace::Internal::ThisThread;

void ExtensionSchemas::Adopt(ConstructionFunction function, const CommandBase& prototype)
{
    _owner = ThisThread();
    if (std::shared_ptr<CommandSchema> schema = prototype.GetReflectionInfo().Publish())
    {
        SchemaOf(function) = std::move(schema);
    }
}

QDX_HOT_PATH std::shared_ptr<CommandBase> ExtensionSchemas::Construct(ConstructionFunction function)
{
    if (ThisThread() != _owner)
    {
        return function(); // a record of its own, as a construction outside the module builds
    }
    std::shared_ptr<CommandSchema>& schema = SchemaOf(function);
    std::shared_ptr<CommandBase> command;
    const std::shared_ptr<CommandSchema>* earlier = ReflectionInfo::OfferSchema(&schema);
    try
    {
        command = function();
    }
    catch (...)
    {
        // A constructor that threw publishes nothing.
        ReflectionInfo::OfferSchema(earlier);
        throw;
    }
    ReflectionInfo::OfferSchema(earlier);
    // A record that agreed with every step has nothing to publish.
    const ReflectionInfo* record = command ? &command->_reflectionInfo : nullptr;
    if (record != nullptr && (record->_end == nullptr || record->_next != record->_end))
    {
        PublishOwn(*command, schema);
    }
    return command;
}

void ExtensionSchemas::PublishOwn(const CommandBase& command, std::shared_ptr<CommandSchema>& schema)
{
    if (std::shared_ptr<CommandSchema> own = command._reflectionInfo.Publish())
    {
        schema = std::move(own);
    }
}

QDX_HOT_PATH std::shared_ptr<CommandSchema>& ExtensionSchemas::SchemaOf(ConstructionFunction function)
{
    if (function != _lastFunction || _lastSchema == nullptr)
    {
        _lastSchema = &_schemas[function];
        _lastFunction = function;
    }
    return *_lastSchema;
}
