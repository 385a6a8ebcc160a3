// TypeTexts.h - The help text and the wiki page of a strong type: its description and its properties.
#pragma once

#include <map>
#include <string>
#include <vector>

class QDXStrongModule;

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
/// The strong types that the modules register, by the names of their texts.
std::map<std::wstring, const QDXCommandsNamespace::StrongTypeBase*>
RegisteredTypes(const std::vector<const QDXStrongModule*>& modules);
std::wstring TypeWikiPage(const QDXCommandsNamespace::StrongTypeBase& type);

} // namespace QDXHost
