// SchemaStep_QDX.h - One registration step of a command's shared schema.
#pragma once

#include <cstddef>

class ArgumentList;
class PropertyModel;

namespace QDXCommandsNamespace
{
namespace Detail
{

/// One registration step of a command's shared schema, as a later construction meets it again.
struct SchemaStep
{
    enum class Kind
    {
        Info,
        Property,
        ReturnValue,
        Signature,
        Enumeration
    };
    Kind kind;
    /// The position among the schema's steps of the same kind.
    std::size_t index;
    /// What a registration of that kind is compared with in place; null for the other kinds.
    const PropertyModel* model;
    const ArgumentList* signature;
};

} // namespace Detail
} // namespace QDXCommandsNamespace
