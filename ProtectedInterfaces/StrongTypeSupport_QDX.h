// StrongTypeSupport_QDX.h - Compiled helpers behind the strong-type templates: checks and their messages.
#pragma once

#include "QDXExport_QDX.h"

#include <string>
#include <type_traits>
#include <vector>

namespace QDXCommandsNamespace
{
namespace Detail
{

template <class T> struct IsStdVector : std::false_type
{
};
template <class Element, class Allocator> struct IsStdVector<std::vector<Element, Allocator>> : std::true_type
{
};

/// Contract checks on data pointers the templates are handed.
QDX_API void CheckDataToDelete(const void* data);
QDX_API void CheckDataToRead(const void* data);

[[noreturn]] QDX_API void ThrowCannotExtractForDump();
[[noreturn]] QDX_API void ThrowCannotExtractForMethod();
[[noreturn]] QDX_API void ThrowMethodWithoutFunction(const std::string& methodName);
[[noreturn]] QDX_API void ThrowNullConversionStrategy();

} // namespace Detail
} // namespace QDXCommandsNamespace
