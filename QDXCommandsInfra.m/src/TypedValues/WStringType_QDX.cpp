// WStringType_QDX.cpp - The strong type of wide strings.
#include "StandardTypes_QDX.h"

#include "TypedValues/ExplicitInstantiation_QDX.h"
#include "TypedValues/ValueOverloads_QDX.h"

namespace QDXCommandsNamespace
{

// Gives std::wstring a strong type named "WString", with an empty string as its default; the
// closing macro adds the global overloads that forward to the class.
template class QDX_INSTANTIATION_API StrongTypeSingleton<WStringType, std::wstring>;

std::shared_ptr<WStringType> WStringType::_instance;

WStringType::WStringType() : StrongTypeSingleton("WString", L"Standard library wstring.") {}

bool WStringType::GetFromUndefinedImpl(std::wstring& value) const
{
    // An undefined input is accepted and replaces any earlier text.
    value = std::wstring();
    return true;
}

} // namespace QDXCommandsNamespace

QDX_DEFINE_VALUE_OVERLOADS(WStringType, std::wstring)
