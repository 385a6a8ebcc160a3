// StrongTypeSupport_QDX.h - Compiled helpers behind the strong-type templates: checks, messages, wrapping.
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

/// The messages of the singleton pattern and of the functions it hands to the script binding.
[[noreturn]] QDX_API void ThrowMissingElementFunction(const char* classWord, bool primitive);
[[noreturn]] QDX_API void ThrowNullPointerIn(const char* functionName);
[[noreturn]] QDX_API void ThrowElementNotCopied();
[[noreturn]] QDX_API void ThrowUndefinedDeclined();
[[noreturn]] QDX_API void ThrowNullableWithoutValue();

} // namespace Detail

/// To be called inside a catch block of a function that the script binding calls: a standard exception
/// is thrown again as std::runtime_error with the same text cut to 2010 characters; anything else, such
/// as a VRMError*, passes unchanged.
[[noreturn]] QDX_API void RethrowForScriptBinding();

/// Runs the call with the exception rules of the functions that the script binding calls.
template <class Call> decltype(auto) CallForScriptBinding(Call&& call)
{
    try
    {
        return call();
    }
    catch (...)
    {
        RethrowForScriptBinding();
    }
}

} // namespace QDXCommandsNamespace
