// TypeTexts.h - The help text and the wiki page of a strong type: its description and its properties.
#pragma once

#include <string>

namespace QDXCommandsNamespace
{
class StrongTypeBase;
class StrongTypePropertyBase;
} // namespace QDXCommandsNamespace

namespace QDXHost
{

/// The name under which a strong type's texts are found and its declaration stands: "QDX." + its name.
std::wstring TypeTextName(const QDXCommandsNamespace::StrongTypeBase& type);
/// A property that exports a getter but no setter is read-only.
bool IsReadOnly(const QDXCommandsNamespace::StrongTypePropertyBase& property);
std::wstring TypeHelpText(const QDXCommandsNamespace::StrongTypeBase& type);
std::wstring TypeWikiPage(const QDXCommandsNamespace::StrongTypeBase& type);

} // namespace QDXHost
