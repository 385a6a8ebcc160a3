// Addon.cpp - The entry of a qdx addon: starts the host for the Node environment that loads it.
#include "AddonInstance.h"
#include "NativeCallbacks.h"

NAPI_MODULE_INIT()
{
    return QDXNode::Guarded(env, [&] { return QDXNode::AddonInstance::Initialize(env, exports); });
}
