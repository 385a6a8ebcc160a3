// AddonInstance.cpp - One loaded addon: the host's session for the Node environment that loaded it.
#include "AddonInstance.h"

#include "HeldValues.h"
#include "NativeCallbacks.h"
#include "NodeApi.h"

#include "Declarations.h"
#include "Lint.h"

#include "QDXStrongModule_QDX.h"

#include <string>

namespace QDXNode
{
namespace
{

napi_value Utf8(napi_env env, const std::string& text)
{
    napi_value result = nullptr;
    Check(napi_create_string_utf8(env, text.data(), text.size(), &result));
    return result;
}

napi_value LiveHeldValues(napi_env env, napi_callback_info /*info*/)
{
    return Guarded(env,
                   [&]
                   {
                       napi_value count = nullptr;
                       Check(napi_create_double(env, static_cast<double>(HeldValues::LiveCount()), &count));
                       return count;
                   });
}

napi_value List(napi_env env, napi_callback_info /*info*/)
{
    return Guarded(env, [&] { return Utf8(env, AddonInstance::Of(env).Session().ListText()); });
}

napi_value HelpText(napi_env env, napi_callback_info info)
{
    return Guarded(env,
                   [&]
                   {
                       const CallbackInfo call(env, info);
                       return MakeString(
                           env, QDXStrongModule::FindExtensionHelpString(ReadString(env, call.Argument(0))));
                   });
}

napi_value WriteDeclarations(napi_env env, napi_callback_info /*info*/)
{
    return Guarded(env,
                   [&]
                   {
                       AddonInstance& addon = AddonInstance::Of(env);
                       return Utf8(env,
                                   QDXHost::WriteDeclarations(addon.Session().Namespace(), addon.Engine()));
                   });
}

// {report, findings}: the lint report and how many findings it has.
napi_value WriteLint(napi_env env, napi_callback_info /*info*/)
{
    return Guarded(env,
                   [&]
                   {
                       const QDXHost::Lint lint(AddonInstance::Of(env).Session().Modules());
                       napi_value result = nullptr;
                       Check(napi_create_object(env, &result));
                       SetProperty(env, result, "report", Utf8(env, lint.Report()));
                       napi_value findings = nullptr;
                       Check(napi_create_double(env, static_cast<double>(lint.Findings().size()), &findings));
                       SetProperty(env, result, "findings", findings);
                       return result;
                   });
}

void Export(napi_env env, napi_value exports, const char* name, napi_callback callback)
{
    napi_value function = nullptr;
    Check(napi_create_function(env, name, NAPI_AUTO_LENGTH, callback, nullptr, &function));
    SetProperty(env, exports, name, function);
}

} // namespace

AddonInstance::AddonInstance(napi_env env) : _out(1), _err(2), _session(_out, _err), _engine(env), _env(env)
{
}

AddonInstance::~AddonInstance()
{
    if (_valueClass != nullptr)
    {
        napi_delete_reference(_env, _valueClass);
    }
}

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
    owned->_valueClass = HeldValues::DefineClass(env);
    AddonInstance* instance = owned.get();
    Check(napi_set_instance_data(env, instance, &AddonInstance::Finalize, nullptr));
    owned.release();
    instance->_session.Start(instance->_engine);
    SetProperty(env, exports, "namespace", instance->_engine.TopLevel());
    Export(env, exports, "liveHeldValues", &LiveHeldValues);
    Export(env, exports, "list", &List);
    Export(env, exports, "helpText", &HelpText);
    Export(env, exports, "declarations", &WriteDeclarations);
    Export(env, exports, "lint", &WriteLint);
    return exports;
}

} // namespace QDXNode
