// ExtensionByName.h - What a host makes of an extension known by its full name.
#pragma once

#include "WeakValue_QDX.h"

#include <memory>
#include <string>

namespace QDXHostKit
{

/// The wiki page of the extension, as ReflectionInfoFormatter writes it.
std::wstring WikiPage(const std::wstring& fullExtensionName);

/// What the extension's createOptions() returns: the options object around a fresh command, every
/// option at its default.
std::shared_ptr<WeakValue> CreateOptionsObject(const std::wstring& fullExtensionName);

} // namespace QDXHostKit
