// AddonInstance.h - One loaded addon: the host's session for the Node environment that loaded it.
#pragma once

#include "FileDescriptorStream.h"
#include "HeldValueClass.h"
#include "NodeEngineAdapter.h"

#include "BindingSession.h"

#include <node_api.h>

#include <memory>

namespace QDXNode
{

/// Starts the session when the addon is loaded and ends it when the environment goes away, after the
/// engine has released the values scripts held. The addon exports namespace, the top-level objects of
/// the script namespace (which are globals too), and the functions of AddonExports.
class AddonInstance
{
public:
    AddonInstance(const AddonInstance&) = delete;
    AddonInstance& operator=(const AddonInstance&) = delete;

    /// The body of the module's initialisation; throws when the session cannot start.
    static napi_value Initialize(napi_env env, napi_value exports);
    static AddonInstance& Of(napi_env env);

    HeldValueClass& ValueClass() { return *_valueClass; }
    QDXHost::BindingSession& Session() { return _session; }
    NodeEngineAdapter& Engine() { return _engine; }

private:
    explicit AddonInstance(napi_env env);
    static void Finalize(napi_env env, void* data, void* hint);

    FileDescriptorStream _out;
    FileDescriptorStream _err;
    QDXHost::BindingSession _session;
    NodeEngineAdapter _engine;
    std::unique_ptr<HeldValueClass> _valueClass;
};

} // namespace QDXNode
