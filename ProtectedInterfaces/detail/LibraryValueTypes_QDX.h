// LibraryValueTypes_QDX.h - The value types whose strong-type templates the library instantiates itself.
#pragma once

#include "Nullable_QDX.h"

#include <cstdint>
#include <string>

/// Applies X to the value type of every standard and nullable strong type, so that the extern
/// declarations of the headers and the instantiations of the library list the same types.
#define QDX_FOR_EACH_LIBRARY_VALUE_TYPE(X)                                                                   \
    X(bool)                                                                                                  \
    X(int)                                                                                                   \
    X(double)                                                                                                \
    X(std::wstring)                                                                                          \
    X(std::uint64_t)                                                                                         \
    X(QDXCommandsNamespace::Nullable<bool>)                                                                  \
    X(QDXCommandsNamespace::Nullable<int>)                                                                   \
    X(QDXCommandsNamespace::Nullable<double>)                                                                \
    X(QDXCommandsNamespace::Nullable<std::wstring>)

/// Applies X to the value types that have a nullable strong type.
#define QDX_FOR_EACH_NULLABLE_UNDERLYING_TYPE(X) X(bool) X(int) X(double) X(std::wstring)
