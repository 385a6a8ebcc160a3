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

/// The schemas kept for one class, the most used first. A constructor that registers in more than
/// one way (another name, a registration left out) gets one variant per way, up to
/// MaximumSchemaVariants; a new way then replaces the least used one.
using SchemaVariants = std::vector<std::shared_ptr<CommandSchema>>;
constexpr std::size_t MaximumSchemaVariants = 8;

/// The class asked for last, which the next construction of the same command asks for again.
struct LastSchemaClass
{
    const std::type_info* type;
    SchemaVariants* variants;
};
inline LastSchemaClass lastSchemaClass{nullptr, nullptr};

SchemaVariants& SchemaVariantsOfAnother(const std::type_info& type);
inline SchemaVariants& SchemaVariantsOf(const std::type_info& type)
{
    return &type == lastSchemaClass.type ? *lastSchemaClass.variants : SchemaVariantsOfAnother(type);
}
void OfferSchemaVariant(SchemaVariants& variants, const std::shared_ptr<CommandSchema>& schema);
/// A construction started on this variant.
void CountSchemaUse(SchemaVariants& variants, const std::shared_ptr<CommandSchema>& schema);

} // namespace Internal
} // namespace QDXCommandsNamespace
