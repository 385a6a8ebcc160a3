// SpiderMonkeyArguments.cpp - The arguments of a native call on SpiderMonkey, as the binding core reads them.
#include "SpiderMonkeyArguments.h"

#include "CollectionStress.h"
#include "HotPath.h"
#include "SpiderMonkeyText.h"
#include "SpiderMonkeyValueWriter.h"
#include "ValueRules.h"

#include <js/Proxy.h>
#include <jsfriendapi.h>

#include <memory>
#include <stdexcept>

namespace QDXSpiderMonkey
{

QDXHOST_HOT_PATH std::size_t SpiderMonkeyArguments::Count() const
{
    return _values.length();
}

QDXHOST_HOT_PATH QDXHost::ScalarArgument SpiderMonkeyArguments::Scalar(std::size_t index) const
{
    using QDXHost::ScalarArgument;
    const JS::Value& value = _values[index];
    if (value.isNumber())
    {
        return {ScalarArgument::Kind::Number, value.toNumber()};
    }
    if (value.isBoolean())
    {
        return {ScalarArgument::Kind::Boolean, value.toBoolean() ? 1.0 : 0.0};
    }
    return {ScalarArgument::Kind::Neither, 0};
}

const QDXHost::ScriptValueReader& SpiderMonkeyArguments::Argument(std::size_t index) const
{
    CollectionStress::Point(_context);
    _reader.emplace(_context, _values[index]);
    return *_reader;
}

void SpiderMonkeyArguments::WriteBack(const std::wstring& key, const std::shared_ptr<WeakValue>& value)
{
    if (_outputs == nullptr)
    {
        throw std::logic_error("The call has no plain object to write output values into.");
    }
    JS::RootedValueVector stack(_context);
    SpiderMonkeyValueWriter writer(_context, stack);
    QDXHost::ValueRules::Write(value, false, writer);
    JS::RootedId id(_context);
    // Defined, so that no setter of a prototype runs inside the call.
    Check(_context,
          KeyOfWide(_context, key, &id) &&
              JS_DefinePropertyById(_context, _outputs, id, stack[stack.length() - 1], JSPROP_ENUMERATE));
}

// [[Set]] of the key on the target, without setting: the first own property of the key along the
// prototype chain decides, or else whether the target is extensible. A proxy on the way decides
// for itself when the value is set after the call, since asking it would run its traps now.
bool SpiderMonkeyArguments::AcceptsWriteBack(const std::wstring& key) const
{
    if (_outputs == nullptr)
    {
        return false;
    }
    JS::RootedId id(_context);
    Check(_context, KeyOfWide(_context, key, &id));
    JS::RootedObject object(_context, _target);
    JS::Rooted<mozilla::Maybe<JS::PropertyDescriptor>> descriptor(_context);
    for (int hops = 0; object != nullptr && hops < 1000; ++hops)
    {
        if (js::IsProxy(object))
        {
            return true;
        }
        Check(_context, JS_GetOwnPropertyDescriptorById(_context, object, id, &descriptor));
        if (descriptor.isSome())
        {
            if (descriptor->isAccessorDescriptor())
            {
                return descriptor->setter() != nullptr;
            }
            if (!descriptor->writable() || object == _target)
            {
                return descriptor->writable();
            }
            break; // an inherited writable property: the target gets an own one
        }
        Check(_context, JS_GetPrototype(_context, object, &object));
    }
    bool extensible = false;
    Check(_context, JS_IsExtensible(_context, _target, &extensible));
    return extensible;
}

bool SpiderMonkeyArguments::CopyBack(JSContext* context, JS::HandleObject copyBack, JS::HandleObject target,
                                     JS::HandleObject outputs)
{
    JS::RootedValueArray<2> values(context);
    values[0].setObject(*target);
    values[1].setObject(*outputs);
    JS::RootedValue ignored(context);
    return JS_CallFunctionValue(context, nullptr, JS::RootedValue(context, JS::ObjectValue(*copyBack)),
                                JS::HandleValueArray(values), &ignored);
}

} // namespace QDXSpiderMonkey
