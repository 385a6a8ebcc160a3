// SpiderMonkeyValueReader.cpp - One SpiderMonkey value as the binding core reads it.
#include "SpiderMonkeyValueReader.h"

#include "HeldValues.h"
#include "SpiderMonkeyText.h"

#include <js/Array.h>
#include <js/Conversions.h>
#include <jsfriendapi.h>

#include <stdexcept>

namespace QDXSpiderMonkey
{
namespace
{

// Reads one engine value for the binding core: callers ask for the kind first, then use the
// accessor that fits it, and nested values reach the visitor through a fresh reader. Engine
// failures go through one check that throws. These two natives are shared by all readers and must
// be set before namespace functions can be recognised.
JSNative ExtensionCallNative = nullptr;
JSNative CreateOptionsNative = nullptr;

} // namespace

void Check(JSContext* context, bool succeeded)
{
    if (!succeeded)
    {
        // The C++ exception replaces the engine's error, which must not stay pending beside it.
        JS_ClearPendingException(context);
        throw std::runtime_error("The script engine could not read a value.");
    }
}

void SpiderMonkeyValueReader::SetExtensionNatives(JSNative call, JSNative createOptions)
{
    ExtensionCallNative = call;
    CreateOptionsNative = createOptions;
}

QDXHost::ScriptKind SpiderMonkeyValueReader::Kind() const
{
    using QDXHost::ScriptKind;
    if (_value.isBoolean())
    {
        return ScriptKind::Boolean;
    }
    if (_value.isNumber())
    {
        return ScriptKind::Number;
    }
    if (_value.isString())
    {
        return ScriptKind::String;
    }
    if (_value.isNull())
    {
        return ScriptKind::Null;
    }
    if (!_value.isObject())
    {
        // Symbols and BigInts also end here and read as undefined.
        return ScriptKind::Undefined;
    }
    bool isArray = false;
    // Arrays are objects too, so this test comes before the split into functions and plain
    // objects.
    Check(_context, JS::IsArrayObject(_context, _value, &isArray));
    if (isArray)
    {
        return ScriptKind::Array;
    }
    return JS::IsCallable(&_value.toObject()) ? ScriptKind::Function : ScriptKind::Object;
}

bool SpiderMonkeyValueReader::Boolean() const
{
    // Requires a boolean; nothing is converted.
    return _value.toBoolean();
}

double SpiderMonkeyValueReader::Number() const
{
    // Accepts both number forms of the engine, int32 and double, but no other type.
    return _value.toNumber();
}

std::wstring SpiderMonkeyValueReader::Text() const
{
    // A value that is not a string gives empty text instead of being converted.
    return _value.isString() ? WideFromString(_context, _value.toString()) : std::wstring();
}

std::shared_ptr<WeakValue> SpiderMonkeyValueReader::Held() const
{
    // The result is a copy of the shared pointer, so the caller shares ownership; null means the
    // value holds no native value.
    std::shared_ptr<WeakValue>* held = HeldValues::Find(_value);
    return held != nullptr ? *held : nullptr;
}

const QDXHost::BoundExtension* SpiderMonkeyValueReader::Extension() const
{
    if (!_value.isObject())
    {
        return nullptr;
    }
    JSObject* object = &_value.toObject();
    // Slot 0 may be read as an extension only on functions made from these two natives; another
    // function could keep something else there or have no such slot.
    if (!JS_ObjectIsFunction(object) || !(JS_IsNativeFunction(object, ExtensionCallNative) ||
                                          JS_IsNativeFunction(object, CreateOptionsNative)))
    {
        return nullptr;
    }
    return static_cast<const QDXHost::BoundExtension*>(js::GetFunctionNativeReserved(object, 0).toPrivate());
}

std::size_t SpiderMonkeyValueReader::Length() const
{
    // Requires an object, as toObject() does not check; callers see to that through Kind().
    JS::RootedObject array(_context, &_value.toObject());
    std::uint32_t length = 0;
    Check(_context, JS::GetArrayLength(_context, array, &length));
    return length;
}

void SpiderMonkeyValueReader::VisitElement(
    std::size_t index, const std::function<void(const QDXHost::ScriptValueReader&)>& visit) const
{
    JS::RootedObject array(_context, &_value.toObject());
    JS::RootedValue element(_context);
    Check(_context, JS_GetElement(_context, array, static_cast<std::uint32_t>(index), &element));
    // The reader refers to the local root, so the visitor must not keep it after returning.
    visit(SpiderMonkeyValueReader(_context, element));
}

void SpiderMonkeyValueReader::VisitProperties(
    const std::function<void(const std::wstring& key, const QDXHost::ScriptValueReader& value)>& visit) const
{
    JS::RootedObject object(_context, &_value.toObject());
    JS::Rooted<JS::IdVector> keys(_context, JS::IdVector(_context));
    // Collects the object's own enumerable string keys, without symbols or inherited names.
    Check(_context, JS_Enumerate(_context, object, &keys));
    JS::RootedValue key(_context);
    JS::RootedValue property(_context);
    for (std::size_t i = 0; i < keys.length(); ++i)
    {
        Check(_context, JS_IdToValue(_context, keys[i], &key) &&
                            JS_GetPropertyById(_context, object, keys[i], &property));
        // An index key arrives as a number, so key 7 is turned into the text "7" here.
        JS::RootedString name(_context, JS::ToString(_context, key));
        Check(_context, name != nullptr);
        // Both roots are reused for the next key, so this reader is valid only during the call.
        visit(WideFromString(_context, name), SpiderMonkeyValueReader(_context, property));
    }
}

} // namespace QDXSpiderMonkey
