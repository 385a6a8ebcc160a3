// StrictProxies.h - Enumeration and module objects behind proxies whose traps are native functions.
#pragma once

#include "StrictEnumerations.h"

#include <jsapi.h>

#include <memory>
#include <vector>

namespace QDXSpiderMonkey
{

/// The traps are native, so that the error of reading an unknown name, made by the engine's own
/// constructor, carries the file and line of the script that read it. An enumeration is replaced by its
/// proxy; a module gets the proxy as its prototype, so that its commands read at full speed. Each trap
/// points to its record, which the engine's binding keeps.
class StrictProxies
{
public:
    /// Puts each object behind its proxy, as StrictEnumerations says; false with the error pending.
    static bool Define(JSContext* context, JS::HandleObject global,
                       const std::vector<QDXHost::StrictObject>& objects,
                       std::vector<std::unique_ptr<QDXHost::StrictObject>>& records);
};

} // namespace QDXSpiderMonkey
