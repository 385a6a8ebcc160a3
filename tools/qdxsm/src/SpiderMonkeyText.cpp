// SpiderMonkeyText.cpp - Wide library text to and from SpiderMonkey strings and property keys.
#include "SpiderMonkeyText.h"

#include "Utf16Text.h"

#include "ByteWidening_QDX.h"

#include <js/String.h>
#include <mozilla/Range.h>

#include <new>

using QDXHostKit::Utf16FromWide;
using QDXHostKit::WideFromUtf16;

namespace QDXSpiderMonkey
{

// Converts between wide text and the engine's UTF-16 strings, and makes property keys from names.
// Lengths are passed explicitly, so a null character inside the text does not end it. Making a
// string or key reports failure by its return value, while reading a string throws.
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
        // Cleared because the failure travels on as a C++ exception, not as a pending script
        // error.
        JS_ClearPendingException(context);
        throw std::bad_alloc();
    }
    return WideFromUtf16(units.data(), length);
}

bool KeyOfWide(JSContext* context, const std::wstring& name, JS::MutableHandleId key)
{
    const std::u16string units = Utf16FromWide(name);
    JS::RootedString atom(context, JS_AtomizeUCStringN(context, units.data(), units.size()));
    // A name spelled as an array index, such as "12", becomes an integer key.
    return atom != nullptr && JS_StringToId(context, atom, key);
}

bool KeyOfName(JSContext* context, const std::string& name, JS::MutableHandleId key)
{
    return KeyOfWide(context, QDXCommandsNamespace::WidenBytes(name), key);
}

} // namespace QDXSpiderMonkey
