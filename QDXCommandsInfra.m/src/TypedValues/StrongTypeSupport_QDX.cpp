// StrongTypeSupport_QDX.cpp - Compiled helpers behind the strong-type templates: checks, messages, wrapping.
#include "detail/StrongTypeSupport_QDX.h"

#include "QDXContract_QDX.h"

#include <stdexcept>

namespace QDXCommandsNamespace
{
namespace Detail
{

// Gathers the assertions and exceptions needed by the strong-type templates in compiled functions,
// so that the templates contain only calls. The Throw functions never return normally.
// RethrowForScriptBinding stands apart: it converts the exception currently being handled.
void CheckDataToDelete(const void* data)
{
    QDX_CONTRACT_ASSERT(data != nullptr, "Unexpected code path while deleting WeakValue.");
}

void CheckDataToRead(const void* data)
{
    QDX_CONTRACT_ASSERT(data != nullptr, nullptr);
}

void ThrowCannotExtractForDump()
{
    throw std::logic_error("could not extract the strong type from the weakvalue");
}

void ThrowCannotExtractForMethod()
{
    throw std::logic_error("Error in RunMethodImpl: could not extract required type from data");
}

void ThrowMethodWithoutFunction(const std::string& methodName)
{
    throw std::logic_error("Attempted to run the method \"" + methodName + "\", which has no function.");
}

void ThrowNullConversionStrategy()
{
    throw std::invalid_argument("Attempted to add an invalid ConversionStrategy pointer.");
}

// With primitive set, the message names 'GetPrimitiveElementFromSTDVectorFunction' and its setter;
// classWord is completed with "Type".
void ThrowMissingElementFunction(const char* classWord, bool primitive)
{
    const std::string kind = primitive ? "Primitive" : "NonPrimitive";
    throw std::runtime_error(std::string("The strong type (") + classWord + "Type) does not have the 'Get" +
                             kind + "ElementFromSTDVectorFunction' set. You need to call 'SetGet" + kind +
                             "ElementFromSTDVectorFunction' in the constructor for this strong type. ");
}

void ThrowNullPointerIn(const char* functionName)
{
    throw std::runtime_error(std::string("NULL pointer in ") + functionName);
}

void ThrowElementNotCopied()
{
    throw std::runtime_error("Could not extract element from std::vector");
}

void ThrowUndefinedDeclined()
{
    throw std::logic_error("Called GetFromUndefined without checking CanGet");
}

void ThrowNullableWithoutValue()
{
    throw std::runtime_error("Attempted to get non-existent value from a Nullable object.");
}

} // namespace Detail

// Must be called from inside a catch block: a bare throw with no exception in flight ends the
// process through std::terminate.
void RethrowForScriptBinding()
{
    // Only standard exceptions are caught here; a host error pointer, or anything else, leaves the
    // inner rethrow untouched.
    try
    {
        throw;
    }
    catch (const std::exception& error)
    {
        constexpr std::size_t longestText = 2010;
        std::string text = error.what();
        // A text of 3000 characters is cut to its first 2010; shorter ones pass unchanged.
        if (text.size() > longestText)
        {
            text.resize(longestText);
        }
        // Only the text survives: an std::invalid_argument, for example, leaves here as
        // std::runtime_error, so outer handlers cannot tell the original types apart.
        throw std::runtime_error(text);
    }
}

} // namespace QDXCommandsNamespace
