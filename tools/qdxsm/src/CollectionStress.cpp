// CollectionStress.cpp - A debug mode that moves every object at each step of a native call.
#include "CollectionStress.h"

#include <js/GCAPI.h>

#include <cstdlib>
#include <cstring>

namespace QDXSpiderMonkey
{

bool CollectionStress::_enabled = false;

void CollectionStress::Configure()
{
    const char* setting = std::getenv("QDXSM_GC_STRESS");
    _enabled = setting != nullptr && std::strcmp(setting, "1") == 0;
}

void CollectionStress::Collect(JSContext* context)
{
    JS::PrepareForFullGC(context);
    JS::NonIncrementalGC(context, JS::GCOptions::Shrink, JS::GCReason::API);
}

} // namespace QDXSpiderMonkey
