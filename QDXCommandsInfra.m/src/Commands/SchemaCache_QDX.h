// SchemaCache_QDX.h - The shared schemas of every command class, a few variants per class.
#pragma once

#include <cstddef>
#include <memory>
#include <typeinfo>
#include <vector>

class CommandSchema;

namespace QDXCommandsNamespace
{
namespace Internal
{

/// The schemas kept for the class that registers; a constructor that registers in more than one way
/// (another name, a registration left out) gets one variant per way, up to MaximumSchemaVariants, and
/// beyond that every construction takes the full path.
std::vector<std::shared_ptr<CommandSchema>>& SchemaVariantsOf(const std::type_info& type);
constexpr std::size_t MaximumSchemaVariants = 8;

} // namespace Internal
} // namespace QDXCommandsNamespace
