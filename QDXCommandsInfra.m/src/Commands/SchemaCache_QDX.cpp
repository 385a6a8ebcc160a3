// SchemaCache_QDX.cpp - The shared schemas of every command class, a few variants per class.
#include "Commands/SchemaCache_QDX.h"

#include "Commands/CommandSchema_QDX.h"

#include <unordered_map>

std::vector<std::shared_ptr<CommandSchema>>&
QDXCommandsNamespace::Internal::SchemaVariantsOf(const std::type_info& type)
{
    // Keyed by the address: a class seen through two type_info objects only gets two entries.
    static std::unordered_map<const std::type_info*, std::vector<std::shared_ptr<CommandSchema>>> variants;
    return variants[&type];
}
