// BoundHandles_QDX.h - The property handles of one command's record, bound to the command.
#pragma once

#include "PropertyManager_QDX.h"
#include "Property_QDX.h"

#include <memory>

class CommandBase;
class CommandSchema;
class PropertyModel;

/// Made when someone asks a record for PropertyBase objects. The typed properties' implementations live
/// in one block; a handle that outlives the command keeps the block and the models alive, so it can still
/// be copied and destroyed.
class BoundHandles
{
public:
    /// The handles of the schema's properties and return value; keep holds the models.
    BoundHandles(const CommandSchema& schema, std::shared_ptr<const void> keep, CommandBase* command);

    /// The handle of a model registered after the handles were made.
    void Add(const std::shared_ptr<const PropertyModel>& model, bool isReturnValue, CommandBase* command);
    /// The schema with the properties as the handles have them now, for a record whose handles were
    /// handed out for changing. It is built again only when they changed since it was last built.
    const std::shared_ptr<const CommandSchema>& View(const CommandSchema& settled);

    PropertyManager properties;
    PropertyBase returnValue;

private:
    std::shared_ptr<const CommandSchema> _view;
};
