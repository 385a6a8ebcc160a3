// SpiderMonkeyValueWriter.cpp - New SpiderMonkey values, as the binding core makes them.
#include "SpiderMonkeyValueWriter.h"

#include "CollectionStress.h"
#include "HeldValues.h"
#include "HotPath.h"
#include "SpiderMonkeyBinding.h"
#include "SpiderMonkeyText.h"
#include "SpiderMonkeyValueReader.h"

#include <js/Array.h>

namespace QDXSpiderMonkey
{

// Builds values on a rooted stack that belongs to the caller. Each call pushes one value, except
// that setting an element pops the top value and stores it in the array beneath. An array is thus
// written by pushing it, then pushing and setting each element in turn, which leaves the array on
// top. Every failure is thrown through the same check.
QDXHOST_HOT_PATH void SpiderMonkeyValueWriter::Push(const JS::Value& value)
{
    Check(_context, _stack.append(value));
}

void SpiderMonkeyValueWriter::Undefined()
{
    CollectionStress::Point(_context);
    Push(JS::UndefinedValue());
}

void SpiderMonkeyValueWriter::Null()
{
    CollectionStress::Point(_context);
    Push(JS::NullValue());
}

QDXHOST_HOT_PATH void SpiderMonkeyValueWriter::Boolean(bool value)
{
    CollectionStress::Point(_context);
    Push(JS::BooleanValue(value));
}

QDXHOST_HOT_PATH void SpiderMonkeyValueWriter::Integer(int value)
{
    CollectionStress::Point(_context);
    Push(JS::Int32Value(value));
}

QDXHOST_HOT_PATH void SpiderMonkeyValueWriter::Number(double value)
{
    CollectionStress::Point(_context);
    // A whole double that fits is stored as int32, so 3.0 becomes 3, while -0.0 stays a double.
    Push(JS::NumberValue(value));
}

void SpiderMonkeyValueWriter::Text(const std::wstring& value)
{
    // Comes before the string is made, because the new string is a bare pointer until Push puts it
    // on the rooted stack.
    CollectionStress::Point(_context);
    JSString* text = NewString(_context, value);
    Check(_context, text != nullptr);
    Push(JS::StringValue(text));
}

void SpiderMonkeyValueWriter::Array(std::size_t length)
{
    CollectionStress::Point(_context);
    // The length is set at once; the elements stay holes until SetElement fills them.
    JSObject* array = JS::NewArrayObject(_context, length);
    Check(_context, array != nullptr);
    Push(JS::ObjectValue(*array));
}

void SpiderMonkeyValueWriter::SetElement(std::size_t index)
{
    CollectionStress::Point(_context);
    // The element gets its own root before it is popped, since defining it can allocate. With the
    // stack holding an array and then 7, index 2 stores 7 at array[2] and leaves the array on top.
    JS::RootedValue element(_context, _stack.back());
    _stack.popBack();
    JS::RootedObject array(_context, &_stack.back().toObject());
    Check(_context,
          JS_DefineElement(_context, array, static_cast<std::uint32_t>(index), element, JSPROP_ENUMERATE));
}

void SpiderMonkeyValueWriter::Wrapped(const std::shared_ptr<WeakValue>& value,
                                      const std::vector<std::string>& propertyNames)
{
    CollectionStress::Point(_context);
    // The wrapper comes from the binding that belongs to this context.
    JSObject* object = SpiderMonkeyBinding::Of(_context).Held().Wrap(value, propertyNames);
    Check(_context, object != nullptr);
    Push(JS::ObjectValue(*object));
}

void SpiderMonkeyValueWriter::Options(const QDXHost::BoundExtension& extension,
                                      const std::shared_ptr<WeakValue>& value,
                                      const std::vector<std::string>& propertyNames)
{
    CollectionStress::Point(_context);
    // Passing the extension is what sets an options object apart from a plain wrapped value.
    JSObject* object = SpiderMonkeyBinding::Of(_context).Held().Wrap(value, propertyNames, &extension);
    Check(_context, object != nullptr);
    Push(JS::ObjectValue(*object));
}

} // namespace QDXSpiderMonkey
