// PropertyRegistration_QDX.h - The untyped form of one property registration, which the registration
// templates of CommandBase hand to the library, and the values kept while a call is matched.
#pragma once

#include "FunctionRecords_QDX.h"
#include "PropertyImplBase_QDX.h"
#include "WeakValue_QDX.h"
#include "detail/RegisteredText_QDX.h"

#include <cstddef>
#include <memory>
#include <string_view>

class PropertyModel;

namespace QDXCommandsNamespace
{
class StrongTypeBase;

namespace Detail
{

struct PropertyRegistration;
/// Builds the model of one value type and strong type; its address tells those apart.
using PropertyModelFactory = std::shared_ptr<const PropertyModel> (*)(const PropertyRegistration&);

/// The accessors of one property registration in their untyped form, and the kind of model they make.
struct PropertyAccessorSet
{
    /// Null for a model that no registration can meet again.
    PropertyModelFactory factory;
    QDXFunctionPointer setter;
    QDXFunctionPointer getter;
    /// Both exported pairs as given; the strong type takes the one of its kind.
    QDXFunctionPointer primitiveSetter;
    QDXFunctionPointer primitiveGetter;
    QDXFunctionPointer objectSetter;
    QDXFunctionPointer objectGetter;
    /// Which registration form was used; it decides whether the exported pair is of the right kind.
    int form;
    /// The size of the command class whose members the accessors reach; 0 when unknown.
    std::size_t commandSize;
};

/// The arguments of one property registration. A registration that meets a shared model is compared
/// with it as given; the strong type is asked only when a model is built.
struct PropertyRegistration
{
    std::string_view name;
    RegisteredText description;
    RegisteredText detailedDescription;
    PropertyBase::InOutType inOut;
    PropertyBase::ArgRequirement requirement;
    const PropertyAccessorSet* accessors;
    /// Whether the set has static storage and is never changed, as the short registration forms make
    /// it: a later registration that hands over the same set agrees on every accessor.
    bool staticAccessors;
    /// Set when the model is built.
    const StrongTypeBase* strongType;
    bool isESPrimitive;
};

/// A value extracted while a call is matched, kept for setting it, so that each argument is extracted
/// once. Only small plain values are kept: data points at the value, either in bytes or in the argument
/// itself; it is null when nothing is kept, and setting then extracts again. Left uninitialized until a
/// test writes it, as matching makes room for several.
struct KeptValue
{
    const void* data;
    alignas(8) unsigned char bytes[WeakValue::InlineCapacity];
};

} // namespace Detail
} // namespace QDXCommandsNamespace
