// StrongTypeOf_QDX.h - The strong type of a value type, for registrations that name only the value.
#pragma once

#include "CommandOptionsType_QDX.h"
#include "NullableTypes_QDX.h"
#include "Nullable_QDX.h"
#include "StandardTypes_QDX.h"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

class CommandBase;

namespace QDXCommandsNamespace
{

/// Maps a value type to its strong type as the member `type`. The library maps its standard and
/// nullable types; a feature library adds one specialisation for each strong type of its own:
///
///     namespace QDXCommandsNamespace
///     {
///     template <> struct StrongTypeOf<Vec2> { using type = Vec2Type; };
///     }
template <class T> struct StrongTypeOf
{
};

template <> struct StrongTypeOf<bool>
{
    using type = BoolType;
};
template <> struct StrongTypeOf<int>
{
    using type = IntType;
};
template <> struct StrongTypeOf<double>
{
    using type = DoubleType;
};
template <> struct StrongTypeOf<std::wstring>
{
    using type = WStringType;
};
template <> struct StrongTypeOf<std::uint64_t>
{
    using type = UIntPtrType;
};
template <> struct StrongTypeOf<Nullable<bool>>
{
    using type = NullableBoolType;
};
template <> struct StrongTypeOf<Nullable<int>>
{
    using type = NullableIntType;
};
template <> struct StrongTypeOf<Nullable<double>>
{
    using type = NullableDoubleType;
};
template <> struct StrongTypeOf<Nullable<std::wstring>>
{
    using type = NullableWStringType;
};
template <> struct StrongTypeOf<std::shared_ptr<CommandBase>>
{
    using type = CommandOptionsType;
};

template <class T, class = void> struct HasStrongTypeOf : std::false_type
{
};
template <class T> struct HasStrongTypeOf<T, std::void_t<typename StrongTypeOf<T>::type>> : std::true_type
{
};

namespace Detail
{
struct NoStrongType
{
    using type = void;
};
} // namespace Detail

/// StrongTypeOf<T>::type, or a compile error that says what is missing.
template <class T> struct DeducedStrongType
{
    static_assert(
        HasStrongTypeOf<T>::value,
        "No strong type is known for this value type; specialise QDXCommandsNamespace::StrongTypeOf "
        "for it or name the strong type in the registration.");
    using type =
        typename std::conditional_t<HasStrongTypeOf<T>::value, StrongTypeOf<T>, Detail::NoStrongType>::type;
};

template <class T> using DeducedStrongTypeT = typename DeducedStrongType<T>::type;

} // namespace QDXCommandsNamespace
