// Addon.cpp - The entry of a qdx addon: starts the host for the Node environment that loads it.
#include "NodeApi.h"

NAPI_MODULE_INIT()
{
    napi_value result = nullptr;
    napi_create_object(env, &result);
    (void)exports;
    return result;
}
