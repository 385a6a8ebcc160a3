// StrongTypeMemberSet_QDX.h - The four member collections of a standard strong type and their name rules.
#pragma once

#include "QDXExport_QDX.h"
#include "StrongNonPrimitiveMembers_QDX.h"
#include "StrongTypeMethod_QDX.h"
#include "StrongTypeProperty_QDX.h"

#include <string>
#include <vector>

namespace QDXCommandsNamespace
{

class StrongTypeBase;

/// Properties, methods and their non-primitive variants, with one name space across all four: a name
/// is either a property or a method, once. A failed registration changes nothing.
class QDX_API StrongTypeMemberSet
{
public:
    StrongTypeMemberSet();
    ~StrongTypeMemberSet();
    StrongTypeMemberSet(const StrongTypeMemberSet&) = delete;
    StrongTypeMemberSet& operator=(const StrongTypeMemberSet&) = delete;

    void Register(const StrongTypeMethod& method);
    void Register(const StrongTypePropertyBase& property);
    /// Owns the member once registered; when this throws the caller keeps it. The owner is the strong
    /// type that registers; a vector owner takes no non-primitive members.
    void Register(StrongNonPrimitiveTypeMethod* method, const StrongTypeBase& owner, bool ownerIsVector);
    void Register(StrongNonPrimitiveTypePropertyBase* property, const StrongTypeBase& owner,
                  bool ownerIsVector);

    /// Throws std::invalid_argument when the name is a property or a method already.
    void ThrowIfAlreadyRegisterd(const std::string& name, bool isMethod) const;

    /// Passes each primitive property name, in name order.
    void RegisterPropertiesWith(const IPropertyRegisterHelper& helper) const;
    /// Primitive properties, then non-primitive properties, then non-primitive methods, each in name order.
    void GetPropertyNamesAndDescription(std::vector<std::string>& names,
                                        std::vector<std::wstring>& descriptions) const;

    const StrongTypePropertyManager& GetPropertyManager() const { return _properties; }
    const StrongTypeMethodManager& GetMethodManager() const { return _methods; }
    const StrongTypeNonPrimitivePropertyManager& GetNonPrimitivePropertyManager() const
    {
        return _nonPrimitiveProperties;
    }
    const StrongTypeNonPrimitiveMethodManager& GetNonPrimitiveMethodManager() const
    {
        return _nonPrimitiveMethods;
    }

private:
    StrongTypePropertyManager _properties;
    StrongTypeMethodManager _methods;
    StrongTypeNonPrimitivePropertyManager _nonPrimitiveProperties;
    StrongTypeNonPrimitiveMethodManager _nonPrimitiveMethods;
};

} // namespace QDXCommandsNamespace
