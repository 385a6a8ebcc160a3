// StrongNonPrimitiveMembers_QDX.h - Members of strong types that the script binding implements itself.
#pragma once

#include "QDXExport_QDX.h"
#include "detail/NameKeyedMap_QDX.h"

#include <memory>
#include <string>

namespace QDXCommandsNamespace
{

class StrongTypeBase;

/// A property implemented by a feature library or the script binding; this library needs only its
/// name, description and owner.
class QDX_API StrongNonPrimitiveTypePropertyBase
{
public:
    StrongNonPrimitiveTypePropertyBase() = default;
    StrongNonPrimitiveTypePropertyBase(const StrongNonPrimitiveTypePropertyBase&) = default;
    StrongNonPrimitiveTypePropertyBase& operator=(const StrongNonPrimitiveTypePropertyBase&) = default;
    virtual ~StrongNonPrimitiveTypePropertyBase();

    virtual std::string GetName() const = 0;
    virtual std::wstring GetDescription() const = 0;
    /// True when the property belongs to the given strong type.
    virtual bool IsOwnedBy(const StrongTypeBase& type) const = 0;
};

/// A method implemented by a feature library or the script binding; this library needs only its name,
/// description and owner type name.
class QDX_API StrongNonPrimitiveTypeMethod
{
public:
    StrongNonPrimitiveTypeMethod() = default;
    StrongNonPrimitiveTypeMethod(const StrongNonPrimitiveTypeMethod&) = default;
    StrongNonPrimitiveTypeMethod& operator=(const StrongNonPrimitiveTypeMethod&) = default;
    virtual ~StrongNonPrimitiveTypeMethod();

    virtual std::string GetName() const = 0;
    virtual std::wstring GetDescription() const = 0;
    /// The name of the strong type the method belongs to.
    virtual std::string GetOwnerTypeName() const = 0;
};

/// Owns the non-primitive properties it holds, by name.
class QDX_API StrongTypeNonPrimitivePropertyManager
    : public Detail::NameKeyedMap<std::unique_ptr<StrongNonPrimitiveTypePropertyBase>>
{
public:
    StrongTypeNonPrimitivePropertyManager() = default;
    StrongTypeNonPrimitivePropertyManager(const StrongTypeNonPrimitivePropertyManager&) = delete;
    StrongTypeNonPrimitivePropertyManager& operator=(const StrongTypeNonPrimitivePropertyManager&) = delete;

    /// Owns the property from then on; when it throws (null pointer, name taken) the caller keeps it.
    void Add(StrongNonPrimitiveTypePropertyBase* property);
};

/// Owns the non-primitive methods it holds, by name.
class QDX_API StrongTypeNonPrimitiveMethodManager
    : public Detail::NameKeyedMap<std::unique_ptr<StrongNonPrimitiveTypeMethod>>
{
public:
    StrongTypeNonPrimitiveMethodManager() = default;
    StrongTypeNonPrimitiveMethodManager(const StrongTypeNonPrimitiveMethodManager&) = delete;
    StrongTypeNonPrimitiveMethodManager& operator=(const StrongTypeNonPrimitiveMethodManager&) = delete;

    /// Owns the method from then on; when it throws (null pointer, name taken) the caller keeps it.
    void Add(StrongNonPrimitiveTypeMethod* method);
};

} // namespace QDXCommandsNamespace
