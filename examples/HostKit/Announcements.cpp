// Announcements.cpp - What the library announces to the application: signatures and enumeration values.
#include "Announcements.h"

namespace
{

std::wstring Join(const std::vector<std::wstring>& parts, const wchar_t* separator)
{
    std::wstring joined;
    for (std::size_t index = 0; index < parts.size(); ++index)
    {
        joined += (index == 0 ? L"" : separator) + parts[index];
    }
    return joined;
}

} // namespace

std::wstring QDXHostKit::ExtensionInfo::Signature() const
{
    return Join(namePath, L".") + L"(" + Join(arguments, L", ") + L")";
}

std::wstring QDXHostKit::ObjectInfo::Name() const
{
    return Join(namePath, L".");
}
