// UIntPtrType_QDX.cpp - The strong type of pointer-sized unsigned integers.
#include "StandardTypes_QDX.h"

#include "Foundation/NumberText_QDX.h"
#include "StringConversion_QDX.h"
#include "TypedValues/ExplicitInstantiation_QDX.h"
#include "TypedValues/ValueOverloads_QDX.h"

namespace QDXCommandsNamespace
{

// Gives std::uint64_t a strong type registered as "uintptr_t". The class supplies the default and
// the dump text, and the macro at the end adds the global overloads that lead from a plain value
// to it.
template class QDX_INSTANTIATION_API StrongTypeSingleton<UIntPtrType, std::uint64_t>;

std::shared_ptr<UIntPtrType> UIntPtrType::_instance;

UIntPtrType::UIntPtrType() : StrongTypeSingleton("uintptr_t", L"Unsigned integer for pointer type") {}

bool UIntPtrType::GetFromUndefinedImpl(std::uint64_t& value) const
{
    // Succeeds with 0, overwriting whatever the caller had in value.
    value = 0;
    return true;
}

DumpData UIntPtrType::GetDumpDataImpl(const std::uint64_t& value) const
{
    // The address is built as narrow text and widened for the dump item.
    std::string address;
    Internal::AppendAddressText(address, value);
    DumpData data;
    data.AddItem("Pointer", "Address", ConvertFromCharToWString(address.c_str()));
    return data;
}

} // namespace QDXCommandsNamespace

QDX_DEFINE_VALUE_OVERLOADS(UIntPtrType, std::uint64_t)
