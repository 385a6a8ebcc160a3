// Announcements.h - What the library announces to the application: signatures and enumeration values.
#pragma once

#include <string>
#include <vector>

namespace QDXHostKit
{

/// One AddExtensionInfo call: one signature of one extension.
struct ExtensionInfo
{
    std::vector<std::wstring> namePath;
    std::vector<std::wstring> arguments;
    std::wstring description;

    /// As a script writes the call: "A.B.box(int a, [options])".
    std::wstring Signature() const;
};

/// One AddObjectInfo call: one enumeration value.
struct ObjectInfo
{
    std::vector<std::wstring> namePath;
    std::wstring description;

    /// The name path joined with ".".
    std::wstring Name() const;
};

} // namespace QDXHostKit
