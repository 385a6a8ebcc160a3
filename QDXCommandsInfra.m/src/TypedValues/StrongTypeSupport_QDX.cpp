// StrongTypeSupport_QDX.cpp - Compiled helpers behind the strong-type templates: checks and their messages.
#include "StrongTypeSupport_QDX.h"

#include "QDXContract_QDX.h"

#include <stdexcept>

namespace QDXCommandsNamespace
{
namespace Detail
{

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

} // namespace Detail
} // namespace QDXCommandsNamespace
