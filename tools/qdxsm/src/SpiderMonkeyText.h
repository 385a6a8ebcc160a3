// SpiderMonkeyText.h - Wide library text to and from SpiderMonkey strings and property keys.
#pragma once

#include <jsapi.h>

#include <string>

namespace QDXSpiderMonkey
{

/// Script strings are 16-bit code units; a wide string holds one code point per character, so pairs are
/// joined when reading and split when writing. Null when the engine is out of memory.
JSString* NewString(JSContext* context, const std::wstring& text);
/// Throws std::bad_alloc when the engine cannot read the string.
std::wstring WideFromString(JSContext* context, JSString* text);

/// A property key for a name the library spells in bytes, widened byte by byte.
bool KeyOfName(JSContext* context, const std::string& name, JS::MutableHandleId key);
bool KeyOfWide(JSContext* context, const std::wstring& name, JS::MutableHandleId key);

} // namespace QDXSpiderMonkey
