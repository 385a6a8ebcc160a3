// AddonInstance.cpp - One loaded addon: the host's session for the Node environment that loaded it.
#include "AddonInstance.h"

#include "AddonExports.h"
#include "NodeApi.h"

#include <stdexcept>

namespace QDXNode
{

// Ties one host session to the Node environment that loaded the addon. Initialize builds the
// instance, hands its ownership to the environment, starts the session and fills the exports; Of
// finds the instance again through the environment's instance data, and Finalize deletes it.
AddonInstance::AddonInstance(napi_env env) : _out(1), _err(2), _session(_out, _err), _engine(env) {}

void AddonInstance::Finalize(napi_env /*env*/, void* data, void* /*hint*/)
{
    delete static_cast<AddonInstance*>(data);
}

AddonInstance& AddonInstance::Of(napi_env env)
{
    void* data = nullptr;
    Check(napi_get_instance_data(env, &data));
    if (data == nullptr)
    {
        throw std::logic_error("The qdx addon was not initialised in this environment.");
    }
    return *static_cast<AddonInstance*>(data);
}

napi_value AddonInstance::Initialize(napi_env env, napi_value exports)
{
    std::unique_ptr<AddonInstance> owned(new AddonInstance(env));
    owned->_valueClass = std::make_unique<HeldValueClass>(env);
    AddonInstance* instance = owned.get();
    Check(napi_set_instance_data(env, instance, &AddonInstance::Finalize, nullptr));
    // The environment owns the instance from here on, so a throw below leaves the deletion to
    // Finalize. A failure above is still cleaned up by owned.
    owned.release();
    instance->_session.Start(instance->_engine);
    SetProperty(env, exports, "namespace", instance->_engine.TopLevel());
    AddonExports::Define(env, exports);
    return exports;
}

} // namespace QDXNode
