// DumpDataItem_QDX.cpp - The value text of each kind of dump value.
#include "DumpDataItem_QDX.h"

#include "Foundation/NumberText_QDX.h"
#include "TypedValues/ExplicitInstantiation_QDX.h"

namespace QDXCommandsNamespace
{

namespace
{

// Turns the value of a dump item into text, with the overload chosen at compile time from the
// item's type. Simple kinds append a space, the value and a line break, so 42 becomes " 42" and
// ends its line. A nested DumpData writes itself.
void AppendValueText(std::wstring& out, bool value, const std::wstring&)
{
    out += value ? L" true\n" : L" false\n";
}

void AppendValueText(std::wstring& out, int value, const std::wstring&)
{
    out += L' ';
    out += std::to_wstring(value);
    out += L'\n';
}

void AppendValueText(std::wstring& out, double value, const std::wstring&)
{
    out += L' ';
    Internal::AppendGeneralNumber(out, value);
    out += L'\n';
}

void AppendValueText(std::wstring& out, const std::wstring& value, const std::wstring&)
{
    out += L' ';
    out += value;
    out += L'\n';
}

// Without this overload a pointer could convert to bool and be written as true or false.
void AppendValueText(std::wstring& out, const void* value, const std::wstring&)
{
    out += L' ';
    Internal::AppendAddressText(out, value);
    out += L'\n';
}

// The one kind that needs the indent, which it hands on to the nested dump.
void AppendValueText(std::wstring& out, const DumpData& value, const std::wstring& indent)
{
    DumpData::AppendValueStringTo(value, out, indent);
}

} // namespace

// Defined in a source file, so other sources rely on the instantiations below. A new kind of value
// needs an AppendValueText overload that fits it and a line there.
template <class T>
void DumpDataItemPrimitive<T>::AppendValueStringTo(std::wstring& out, const std::wstring& indent) const
{
    AppendValueText(out, _value, indent);
}

template class QDX_INSTANTIATION_API DumpDataItemPrimitive<bool>;
template class QDX_INSTANTIATION_API DumpDataItemPrimitive<int>;
template class QDX_INSTANTIATION_API DumpDataItemPrimitive<double>;
template class QDX_INSTANTIATION_API DumpDataItemPrimitive<std::wstring>;
template class QDX_INSTANTIATION_API DumpDataItemPrimitive<const void*>;
template class QDX_INSTANTIATION_API DumpDataItemPrimitive<DumpData>;

} // namespace QDXCommandsNamespace
