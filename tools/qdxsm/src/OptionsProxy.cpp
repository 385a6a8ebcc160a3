// OptionsProxy.cpp - createOptions() objects, through which every assignment of a key reaches the command.
#include "OptionsProxy.h"

#include "HeldValues.h"
#include "InterruptTimeLimit.h"
#include "SpiderMonkeyErrors.h"
#include "SpiderMonkeyText.h"
#include "SpiderMonkeyValueReader.h"
#include "ValueSnapshot.h"

#include "OptionsObject.h"

#include <js/Proxy.h>
#include <js/Wrapper.h>

namespace QDXSpiderMonkey
{
namespace
{

const char Family = 0;

// The engine's handler base has no virtual destructor: the one handler lives as long as the process and is
// never destroyed through a base pointer.
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
#endif
class Handler final : public js::ForwardingProxyHandler
{
public:
    constexpr Handler() : js::ForwardingProxyHandler(&Family) {}

    // A symbol is no option and is set on the target as on any object.
    bool set(JSContext* context, JS::HandleObject proxy, JS::HandleId id, JS::HandleValue value,
             JS::HandleValue receiver, JS::ObjectOpResult& result) const override
    {
        if (!id.isString())
        {
            return js::ForwardingProxyHandler::set(context, proxy, id, value, receiver, result);
        }
        if (InterruptTimeLimit::Over())
        {
            return ThrowError(context, InterruptTimeLimit::Message());
        }
        JS::RootedValue copy(context);
        if (!ValueSnapshot::Copy(context, value, &copy))
        {
            return false;
        }
        JSObject* target = js::GetProxyTargetObject(proxy);
        const QDXHost::BoundExtension* extension = HeldValues::ExtensionOf(target);
        std::shared_ptr<WeakValue>* held = HeldValues::Find(target);
        if (!GuardedNative(context,
                           [&]
                           {
                               QDXHost::OptionsObject::Set(*extension, held != nullptr ? *held : nullptr,
                                                           WideFromString(context, id.toString()),
                                                           SpiderMonkeyValueReader(context, copy));
                               return true;
                           }))
        {
            return false;
        }
        return result.succeed();
    }
};

#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

const Handler TheHandler;

} // namespace

JSObject* OptionsProxy::New(JSContext* context, JS::HandleObject wrapped)
{
    JS::RootedValue target(context, JS::ObjectValue(*wrapped));
    js::ProxyOptions options;
    options.setLazyProto(true);
    return js::NewProxyObject(context, &TheHandler, target, nullptr, options);
}

JSObject* OptionsProxy::Target(JSObject* object)
{
    return js::IsProxy(object) && js::GetProxyHandler(object) == &TheHandler
               ? js::GetProxyTargetObject(object)
               : nullptr;
}

} // namespace QDXSpiderMonkey
