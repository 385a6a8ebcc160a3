// OptionsProxy.h - createOptions() objects, through which every assignment of a key reaches the command.
#pragma once

#include "BoundExtension.h"

#include <jsapi.h>

namespace QDXSpiderMonkey
{

/// An options object is a proxy of the engine's own kind (a forwarding handler in C++, which no script
/// can make) over a wrapped value: reads go to the wrapped value's accessors, and every assignment of a
/// string key, known or not, goes through OptionsObject::Set, so that a mistake fails where it is made.
class OptionsProxy
{
public:
    /// The proxy over wrapped, whose extension slot names the command; null with the error pending.
    static JSObject* New(JSContext* context, JS::HandleObject wrapped);
    /// The wrapped value behind one of these proxies, or null for any other object.
    static JSObject* Target(JSObject* object);
};

} // namespace QDXSpiderMonkey
