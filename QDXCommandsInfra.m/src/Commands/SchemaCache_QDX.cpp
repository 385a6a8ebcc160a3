// SchemaCache_QDX.cpp - The shared schemas of every command class, a few variants per class.
#include "Commands/SchemaCache_QDX.h"

#include "Commands/CommandSchema_QDX.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

using QDXCommandsNamespace::Internal::SchemaVariants;

SchemaVariants& QDXCommandsNamespace::Internal::SchemaVariantsOf(const std::type_info& type)
{
    // Keyed by the address: a class seen through two type_info objects only gets two entries. The
    // last class asked for is asked for again by the next construction of the same command. Never
    // destroyed: a command with static storage still offers its schema when it goes at exit.
    static auto* const variants = new std::unordered_map<const std::type_info*, SchemaVariants>();
    static const std::type_info* lastType = nullptr;
    static SchemaVariants* lastVariants = nullptr;
    if (&type != lastType)
    {
        lastVariants = &(*variants)[&type];
        lastType = &type;
    }
    return *lastVariants;
}

void QDXCommandsNamespace::Internal::OfferSchemaVariant(SchemaVariants& variants,
                                                        const std::shared_ptr<CommandSchema>& schema)
{
    if (variants.size() < MaximumSchemaVariants)
    {
        variants.push_back(schema);
        return;
    }
    // The list is ordered by use, so the last is the least used.
    variants.back() = schema;
}

void QDXCommandsNamespace::Internal::CountSchemaUse(SchemaVariants& variants,
                                                    const std::shared_ptr<CommandSchema>& schema)
{
    const std::size_t uses = schema->CountUse();
    if (variants.front() == schema)
    {
        return;
    }
    auto position = std::find(variants.begin(), variants.end(), schema);
    while (position != variants.end() && position != variants.begin() && (*(position - 1))->Uses() < uses)
    {
        std::iter_swap(position, position - 1);
        --position;
    }
}
