// StrongTypeMethod_QDX.h - Named methods that a strong type publishes to the script world.
#pragma once

#include "FunctionRecords_QDX.h"
#include "QDXExport_QDX.h"
#include "detail/NameKeyedMap_QDX.h"

#include <string>

namespace QDXCommandsNamespace
{

/// A method of a strong type: its function is called with a pointer to the extracted value,
/// cast back to void (*)(T*).
class QDX_API StrongTypeMethod
{
public:
    StrongTypeMethod();
    /// Throws std::invalid_argument when the name holds a forbidden character.
    StrongTypeMethod(const std::string& name, const std::wstring& description, QDXFunctionPointer function);
    StrongTypeMethod(const StrongTypeMethod&) = default;
    StrongTypeMethod& operator=(const StrongTypeMethod&) = default;
    virtual ~StrongTypeMethod();

    const std::string& GetName() const { return _name; }
    const std::wstring& GetDescription() const { return _description; }
    QDXFunctionPointer GetFunction() const { return _function; }

private:
    std::string _name;
    std::wstring _description;
    QDXFunctionPointer _function;
};

/// Methods by name, each kept as a copy.
class QDX_API StrongTypeMethodManager : public Detail::NameKeyedMap<StrongTypeMethod>
{
public:
    /// Throws std::logic_error when the name is taken.
    void Add(const StrongTypeMethod& method);
    /// Throws std::logic_error when absent.
    StrongTypeMethod Get(const std::string& name) const;

    using NameKeyedMap::Begin;
    using NameKeyedMap::End;
    Iterator Begin() { return BeginMutable(); }
    Iterator End() { return EndMutable(); }
};

} // namespace QDXCommandsNamespace
