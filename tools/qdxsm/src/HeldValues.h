// HeldValues.h - Script objects that own a native value, released by their class's finalizer.
#pragma once

#include "WeakValue_QDX.h"

#include <jsapi.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace QDXSpiderMonkey
{

/// A wrapped value is an object of its own class whose reserved slot holds a copy of the shared
/// pointer; the finalizer deletes the copy of that object alone. An object that inherits from it, or
/// any object a script makes, is of another class and holds nothing, and no script reaches the slot.
/// The accessors, shared by every wrapped value, live as long as the engine.
class HeldValues
{
public:
    explicit HeldValues(JSContext* context);

    HeldValues(const HeldValues&) = delete;
    HeldValues& operator=(const HeldValues&) = delete;

    /// The value the object holds, or null; runs no script code and never throws.
    static std::shared_ptr<WeakValue>* Find(JSObject* object);
    static std::shared_ptr<WeakValue>* Find(JS::HandleValue value);

    /// A new object that holds the value, with an enumerable accessor for each name; null, with the
    /// engine's error pending, when that fails.
    JSObject* Wrap(const std::shared_ptr<WeakValue>& value, const std::vector<std::string>& propertyNames);

private:
    struct Accessors
    {
        std::string name; ///< what the functions read through their reserved slot
        JS::PersistentRootedObject getter;
        JS::PersistentRootedObject setter;
    };
    bool AccessorsOf(const std::string& name, JS::MutableHandleObject getter, JS::MutableHandleObject setter);

    JSContext* _context;
    JS::PersistentRootedObject _prototype;
    std::map<std::string, std::unique_ptr<Accessors>> _accessors;
};

} // namespace QDXSpiderMonkey
