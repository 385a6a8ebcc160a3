// CollectionStress.h - A debug mode that moves every object at each step of a native call.
#pragma once

#include <jsapi.h>

namespace QDXSpiderMonkey
{

/// Debian's SpiderMonkey has no GC zeal. With QDXSM_GC_STRESS=1 in the environment the host instead runs a
/// full shrinking collection, which compacts and so moves objects, wherever a native call may allocate:
/// a value the adapter failed to root then dangles, which ASan and the tests see.
class CollectionStress
{
public:
    /// Reads the environment once, when the engine starts.
    static void Configure();
    static void Point(JSContext* context)
    {
        if (_enabled)
        {
            Collect(context);
        }
    }

private:
    static void Collect(JSContext* context);
    static bool _enabled;
};

} // namespace QDXSpiderMonkey
