// Addon.cpp - The entry of a qdx addon: starts the host for the Node environment that loads it.
#include "AddonInstance.h"
#include "NativeCallbacks.h"

// The addon declares the experimental Node-API version, the one under which Node (20.10 and later)
// runs finalizers inside the collection instead of after the script yields: a synchronous script that
// drops a million values frees them as it goes. The addon's finalizers call nothing that touches the
// heap, which that version requires. The rest of the addon uses the functions of NAPI_VERSION.
EXTERN_C_START
NAPI_MODULE_EXPORT int32_t NODE_API_MODULE_GET_API_VERSION(void)
{
    return NAPI_VERSION_EXPERIMENTAL;
}
NAPI_MODULE_EXPORT napi_value NAPI_MODULE_INITIALIZER(napi_env env, napi_value exports);
EXTERN_C_END

napi_value NAPI_MODULE_INITIALIZER(napi_env env, napi_value exports)
{
    return QDXNode::Guarded(env, [&] { return QDXNode::AddonInstance::Initialize(env, exports); });
}
