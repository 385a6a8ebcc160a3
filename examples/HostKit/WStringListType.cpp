// WStringListType.cpp - "VectorOfWString", the strong type of a list of texts.
#include "WStringListType.h"

#include "StandardTypes_QDX.h"

#include <utility>

using QDXCommandsNamespace::DumpData;
using QDXCommandsNamespace::WStringType;

namespace QDXHostKit
{

// Converts a script value into a list of wide strings and lists such a value for dumps. GetImpl
// tries three readings in turn: the shared base algorithm, a single string, then an array whose
// elements are all strings.
std::shared_ptr<WStringListType> WStringListType::_instance;

WStringListType::WStringListType() : StrongTypeSingleton("VectorOfWString", L"A list of texts.") {}

// An undefined value is refused instead of being read as an empty list.
bool WStringListType::GetFromUndefinedImpl(std::vector<std::wstring>& /*value*/) const
{
    return false;
}

bool WStringListType::GetImpl(const WeakValue& value, std::vector<std::wstring>& out) const
{
    // The branches below see only what the shared algorithm has declined.
    if (GetImplBaseAlgorithm(value, out))
    {
        return true;
    }
    std::wstring text;
    if (value.GetRootName() == WStringType::GetName())
    {
        if (!WStringType::Get(value, text))
        {
            return false;
        }
        // One string counts as a list of one, replacing whatever the caller's list held.
        out.assign(1, text);
        return true;
    }
    // The cast below depends on both tests: the name vouches for the type of the data, the pointer
    // for its presence.
    if (value.GetRootName() != WeakValue::GetVectorName() || value.GetData() == nullptr)
    {
        return false;
    }
    // Collected apart from the result, so a bad element halfway through leaves the caller's list
    // untouched.
    std::vector<std::wstring> texts;
    for (const auto& element : *static_cast<const std::vector<std::shared_ptr<WeakValue>>*>(value.GetData()))
    {
        // Only strings: an undefined element is a mistake rather than an empty text.
        if (!element || !WStringType::Get(*element, text))
        {
            return false;
        }
        texts.push_back(text);
    }
    out = std::move(texts);
    return true;
}

DumpData WStringListType::GetDumpDataImpl(const std::vector<std::wstring>& value) const
{
    DumpData data;
    for (const std::wstring& text : value)
    {
        data.AddWStringItem("", text);
    }
    return data;
}

} // namespace QDXHostKit
