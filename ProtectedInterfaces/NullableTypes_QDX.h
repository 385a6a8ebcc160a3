// NullableTypes_QDX.h - The strong types of nullable bool, int, double and wide strings.
#pragma once

#include "Nullable_QDX.h"
#include "QDXExport_QDX.h"
#include "StandardTypes_QDX.h"
#include "StrongTypeSingleton_QDX.h"
#include "WeakValue_QDX.h"

#include <memory>
#include <string>

namespace QDXCommandsNamespace
{

// Ties four value types, bool, int, double and wide string, to strong types whose values may be
// absent. Each strong type is a final class with a private constructor and a static shared
// instance, which the befriended StrongTypeSingleton specialization can reach. The free functions
// at the end are the overload sets keyed on Nullable: CreateWeakValue and Extract carry values to
// and from WeakValue, and GetInstance leads from a value's type to its strong type.
class NullableBoolType;
class NullableIntType;
class NullableDoubleType;
class NullableWStringType;

// An extern template declaration stops including code from implicitly instantiating the non-inline
// members, so the program must supply one explicit instantiation definition for each. The forward
// declarations above are needed because the classes appear here as arguments before they are
// defined.
extern template class QDX_API StrongTypeSingleton<NullableBoolType, Nullable<bool>, StrongNullableType<bool>>;
extern template class QDX_API StrongTypeSingleton<NullableIntType, Nullable<int>, StrongNullableType<int>>;
extern template class QDX_API
    StrongTypeSingleton<NullableDoubleType, Nullable<double>, StrongNullableType<double>>;
extern template class QDX_API
    StrongTypeSingleton<NullableWStringType, Nullable<std::wstring>, StrongNullableType<std::wstring>>;
// Explicit instantiation covers the named specialization's own members, not inherited ones, so
// both templates are listed for each type.
extern template class QDX_API NullableTypeSingleton<NullableBoolType, bool>;
extern template class QDX_API NullableTypeSingleton<NullableIntType, int>;
extern template class QDX_API NullableTypeSingleton<NullableDoubleType, double>;
extern template class QDX_API NullableTypeSingleton<NullableWStringType, std::wstring>;

/// "Nullablebool", documented as "{bool or null}".
class QDX_API NullableBoolType final : public NullableTypeSingleton<NullableBoolType, bool>
{
public:
    static constexpr const char* ClassWord = "NullableBool";

private:
    // Grants access to the private constructor and _instance, which the specialization could not
    // otherwise use.
    friend StrongTypeSingleton<NullableBoolType, Nullable<bool>, StrongNullableType<bool>>;
    NullableBoolType();
    // This static is not inline, so it needs exactly one definition in the program.
    static std::shared_ptr<NullableBoolType> _instance;
};

/// "Nullableint", documented as "{int or null}".
class QDX_API NullableIntType final : public NullableTypeSingleton<NullableIntType, int>
{
public:
    static constexpr const char* ClassWord = "NullableInt";

private:
    friend StrongTypeSingleton<NullableIntType, Nullable<int>, StrongNullableType<int>>;
    NullableIntType();
    static std::shared_ptr<NullableIntType> _instance;
};

/// "Nullabledouble", documented as "{double or null}".
class QDX_API NullableDoubleType final : public NullableTypeSingleton<NullableDoubleType, double>
{
public:
    static constexpr const char* ClassWord = "NullableDouble";

private:
    friend StrongTypeSingleton<NullableDoubleType, Nullable<double>, StrongNullableType<double>>;
    NullableDoubleType();
    static std::shared_ptr<NullableDoubleType> _instance;
};

/// "NullableWString", documented as "{WString or null}".
class QDX_API NullableWStringType final : public NullableTypeSingleton<NullableWStringType, std::wstring>
{
public:
    static constexpr const char* ClassWord = "NullableWString";

private:
    // The arguments must name exactly the intended specialization, since friendship with one
    // specialization grants nothing to another.
    friend StrongTypeSingleton<NullableWStringType, Nullable<std::wstring>, StrongNullableType<std::wstring>>;
    NullableWStringType();
    static std::shared_ptr<NullableWStringType> _instance;
};

} // namespace QDXCommandsNamespace

// A present value becomes a weak value of the underlying type, an absent one the null weak value.

QDX_API std::shared_ptr<WeakValue> CreateWeakValue(const QDXCommandsNamespace::Nullable<bool>& value);
// Nullable has no constructor from a plain value, so CreateWeakValue(5) cannot select this
// overload; assign 5 to a Nullable<int> first.
QDX_API std::shared_ptr<WeakValue> CreateWeakValue(const QDXCommandsNamespace::Nullable<int>& value);
QDX_API std::shared_ptr<WeakValue> CreateWeakValue(const QDXCommandsNamespace::Nullable<double>& value);
QDX_API std::shared_ptr<WeakValue> CreateWeakValue(const QDXCommandsNamespace::Nullable<std::wstring>& value);

// The result and value.HasValue() are separate answers: TypedPropertyModel skips the setter when
// its strong type's Extract returns false, but does not check for presence after true.
QDX_API bool Extract(const WeakValue& weakValue, QDXCommandsNamespace::Nullable<bool>& value);
QDX_API bool Extract(const WeakValue& weakValue, QDXCommandsNamespace::Nullable<int>& value);
QDX_API bool Extract(const WeakValue& weakValue, QDXCommandsNamespace::Nullable<double>& value);
QDX_API bool Extract(const WeakValue& weakValue, QDXCommandsNamespace::Nullable<std::wstring>& value);

/// The argument only selects the overload.
QDX_API const QDXCommandsNamespace::NullableBoolType&
GetInstance(const QDXCommandsNamespace::Nullable<bool>& value);
// A default-constructed Nullable<int>, which holds no value, is enough as the argument.
QDX_API const QDXCommandsNamespace::NullableIntType&
GetInstance(const QDXCommandsNamespace::Nullable<int>& value);
QDX_API const QDXCommandsNamespace::NullableDoubleType&
GetInstance(const QDXCommandsNamespace::Nullable<double>& value);
QDX_API const QDXCommandsNamespace::NullableWStringType&
GetInstance(const QDXCommandsNamespace::Nullable<std::wstring>& value);
