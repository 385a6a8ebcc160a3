// HeldValues.h - Script objects that own a native value, released by their class's finalizer.
#pragma once

#include "BoundExtension.h"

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

    /// The value the object holds (itself, or as the target of an options proxy), or null; runs no script
    /// code and never throws.
    static std::shared_ptr<WeakValue>* Find(JSObject* object);
    static std::shared_ptr<WeakValue>* Find(JS::HandleValue value);
    /// The command whose options the wrapped object holds, or null.
    static const QDXHost::BoundExtension* ExtensionOf(JSObject* wrapped);

    /// A new object that holds the value, with an enumerable accessor for each name; null, with the
    /// engine's error pending, when that fails. With an extension, the options proxy over it
    /// (OptionsProxy).
    JSObject* Wrap(const std::shared_ptr<WeakValue>& value, const std::vector<std::string>& propertyNames,
                   const QDXHost::BoundExtension* extension = nullptr);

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
