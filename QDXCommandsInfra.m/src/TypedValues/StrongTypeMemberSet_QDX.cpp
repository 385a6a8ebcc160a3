// StrongTypeMemberSet_QDX.cpp - The four member collections of a standard strong type and their name rules.
#include "detail/StrongTypeMemberSet_QDX.h"

#include "StrongTypeBase_QDX.h"

#include <stdexcept>

namespace QDXCommandsNamespace
{

namespace
{

// Keeps the members of one strong type in four collections, plain and non-primitive properties and
// plain and non-primitive methods, which together form a single namespace. Each Register overload
// first checks the name against all four and then adds to its own collection. The non-primitive
// overloads also verify the owner type and refuse vector types through this function, and they
// take ownership of the object only in their last step. The listing methods read the collections
// back.
[[noreturn]] void ThrowNonPrimitiveOnVector()
{
    throw std::runtime_error("Non-Primitive property cannot be registered to a strong vector type.");
}

} // namespace

StrongTypeMemberSet::StrongTypeMemberSet() = default;

StrongTypeMemberSet::~StrongTypeMemberSet() = default;

// Looks through both property collections, then both method collections, and throws on the first
// hit. isMethod never affects which names clash; it only selects the wording of the message.
void StrongTypeMemberSet::ThrowIfAlreadyRegisterd(const std::string& name, bool isMethod) const
{
    if (_properties.Contains(name) || _nonPrimitiveProperties.Contains(name))
    {
        throw std::invalid_argument(
            "Attempt to register " + name +
            (isMethod ? " as a method when there is a property with the same name."
                      : " as a property when there is another property with the same name."));
    }
    if (_methods.Contains(name) || _nonPrimitiveMethods.Contains(name))
    {
        throw std::invalid_argument("Attempt to register " + name +
                                    (isMethod
                                         ? " as a method when there is another method with the same name."
                                         : " as a property when there is a method with the same name."));
    }
}

void StrongTypeMemberSet::Register(const StrongTypeMethod& method)
{
    // The manager behind _methods sees only its own names, so this check is what stops a method
    // from sharing a name with a property or a non-primitive method.
    ThrowIfAlreadyRegisterd(method.GetName(), true);
    _methods.Add(method);
}

void StrongTypeMemberSet::Register(const StrongTypePropertyBase& property)
{
    ThrowIfAlreadyRegisterd(property.GetName(), false);
    _properties.Add(property);
}

void StrongTypeMemberSet::Register(StrongNonPrimitiveTypeMethod* method, const StrongTypeBase& owner,
                                   bool ownerIsVector)
{
    // The checks run in the order null, name, owner, vector, and nothing is stored before all have
    // passed. If any of them throws, the caller still owns the method.
    if (method == nullptr)
    {
        throw std::invalid_argument(
            "Attempt to Register an invalid StrongNonPrimitiveTypeMethodBase pointer.");
    }
    ThrowIfAlreadyRegisterd(method->GetName(), true);
    const std::string ownerTypeName = method->GetOwnerTypeName();
    // Ownership is decided by comparing type names here, whereas a non-primitive property answers
    // the question itself through IsOwnedBy.
    if (ownerTypeName != owner.GetName())
    {
        throw std::invalid_argument(
            "Attempt to Register an StrongNonPrimitiveTypeMethodBase with a mismatching owner "
            "type: method owner Type is " +
            ownerTypeName + " and strong type is " + owner.GetName());
    }
    if (ownerIsVector)
    {
        ThrowNonPrimitiveOnVector();
    }
    _nonPrimitiveMethods.Add(method);
}

void StrongTypeMemberSet::Register(StrongNonPrimitiveTypePropertyBase* property, const StrongTypeBase& owner,
                                   bool ownerIsVector)
{
    if (property == nullptr)
    {
        throw std::invalid_argument(
            "Attempt to Register an invalid StrongNonPrimitiveTypePropertyBase pointer.");
    }
    ThrowIfAlreadyRegisterd(property->GetName(), false);
    if (!property->IsOwnedBy(owner))
    {
        throw std::invalid_argument(
            "Attempt to Register an StrongNonPrimitiveTypePropertyBase with a mismatching owner type.");
    }
    if (ownerIsVector)
    {
        ThrowNonPrimitiveOnVector();
    }
    // The collection becomes the owner here, so this has to stay the last step, after everything
    // that can reject the property.
    _nonPrimitiveProperties.Add(property);
}

// Passes on only the names of plain properties; non-primitive ones are not reported to the helper.
void StrongTypeMemberSet::RegisterPropertiesWith(const IPropertyRegisterHelper& helper) const
{
    for (auto entry = _properties.Begin(); entry != _properties.End(); ++entry)
    {
        helper.RegisterPropertyName(entry->first);
    }
}

// Fills two parallel lists in which the same index describes the same member: plain properties,
// then non-primitive properties, then non-primitive methods. With 2, 1 and 1 of them, both lists
// end up with 4 elements. Plain methods are left out. Earlier contents are discarded, and an
// exception leaves the lists partly filled.
void StrongTypeMemberSet::GetPropertyNamesAndDescription(std::vector<std::string>& names,
                                                         std::vector<std::wstring>& descriptions) const
{
    names.clear();
    descriptions.clear();
    for (auto entry = _properties.Begin(); entry != _properties.End(); ++entry)
    {
        names.push_back(entry->first);
        descriptions.push_back(entry->second.GetDescription());
    }
    for (auto entry = _nonPrimitiveProperties.Begin(); entry != _nonPrimitiveProperties.End(); ++entry)
    {
        // Entries are created empty and filled afterwards, so the pointer is tested before it is
        // used.
        if (!entry->second)
        {
            throw std::invalid_argument(
                "Attempt to access an invalid pointer to StrongNonPrimitiveTypePropertyBase.");
        }
        names.push_back(entry->first);
        descriptions.push_back(entry->second->GetDescription());
    }
    for (auto entry = _nonPrimitiveMethods.Begin(); entry != _nonPrimitiveMethods.End(); ++entry)
    {
        if (!entry->second)
        {
            throw std::invalid_argument(
                "Attempt to access an invalid pointer to StrongNonPrimitiveTypeMethod.");
        }
        names.push_back(entry->first);
        descriptions.push_back(entry->second->GetDescription());
    }
}

} // namespace QDXCommandsNamespace
