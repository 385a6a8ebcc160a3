// StrictProxies.h - Namespace objects behind proxies whose native get trap refuses unknown names.
#pragma once

#include "StrictEnumerations.h"

#include <node_api.h>

#include <memory>
#include <vector>

namespace QDXNode
{

/// An unknown name is refused by a native function, so that the Error it throws carries the file and
/// line of the script that read it, as on Duktape.
class StrictProxies
{
public:
    /// Replaces each object by a proxy on its parent; objects the path does not reach are skipped. The
    /// traps point into the kept records, which must outlive the proxies.
    static void Install(napi_env env, const std::vector<QDXHost::StrictObject>& objects,
                        std::vector<std::unique_ptr<QDXHost::StrictObject>>& kept);
};

} // namespace QDXNode
