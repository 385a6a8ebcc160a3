// SpiderMonkeyText.cpp - Wide library text to and from SpiderMonkey strings and property keys.
#include "SpiderMonkeyText.h"

#include "Utf8Text.h"

#include "ByteWidening_QDX.h"

#include <js/String.h>
#include <mozilla/Range.h>

#include <cstdint>
#include <new>

using QDXHostKit::CombineSurrogates;
using QDXHostKit::IsHighSurrogate;
using QDXHostKit::IsLowSurrogate;
using QDXHostKit::ReplacementCharacter;

namespace QDXSpiderMonkey
{

std::u16string Utf16FromWide(const std::wstring& text)
{
    std::u16string units;
    units.reserve(text.size());
    for (const wchar_t character : text)
    {
        const auto codePoint = static_cast<char32_t>(static_cast<std::uint32_t>(character));
        if (codePoint > 0x10FFFF)
        {
            units += static_cast<char16_t>(ReplacementCharacter);
        }
        else if (codePoint >= 0x10000)
        {
            const char32_t offset = codePoint - 0x10000;
            units += static_cast<char16_t>(0xD800 + (offset >> 10));
            units += static_cast<char16_t>(0xDC00 + (offset & 0x3FF));
        }
        else
        {
            units += static_cast<char16_t>(codePoint);
        }
    }
    return units;
}

JSString* NewString(JSContext* context, const std::wstring& text)
{
    const std::u16string units = Utf16FromWide(text);
    return JS_NewUCStringCopyN(context, units.data(), units.size());
}

std::wstring WideFromString(JSContext* context, JSString* text)
{
    const std::size_t length = JS_GetStringLength(text);
    std::u16string units(length, u'\0');
    if (!JS_CopyStringChars(context, mozilla::Range<char16_t>(units.data(), length), text))
    {
        JS_ClearPendingException(context);
        throw std::bad_alloc();
    }
    std::wstring wide;
    wide.reserve(length);
    for (std::size_t i = 0; i < length; ++i)
    {
        char32_t codePoint = units[i];
        if (IsHighSurrogate(codePoint) && i + 1 < length && IsLowSurrogate(units[i + 1]))
        {
            codePoint = CombineSurrogates(codePoint, units[++i]);
        }
        wide += static_cast<wchar_t>(codePoint);
    }
    return wide;
}

bool KeyOfWide(JSContext* context, const std::wstring& name, JS::MutableHandleId key)
{
    const std::u16string units = Utf16FromWide(name);
    JS::RootedString atom(context, JS_AtomizeUCStringN(context, units.data(), units.size()));
    return atom != nullptr && JS_StringToId(context, atom, key);
}

bool KeyOfName(JSContext* context, const std::string& name, JS::MutableHandleId key)
{
    return KeyOfWide(context, QDXCommandsNamespace::WidenBytes(name), key);
}

} // namespace QDXSpiderMonkey
