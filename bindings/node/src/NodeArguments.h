// NodeArguments.h - The arguments of one call of a namespace function, as the binding core reads them.
#pragma once

#include "NativeCallbacks.h"
#include "NodeValueReader.h"

#include "ScriptArguments.h"

#include <optional>

namespace QDXNode
{

class NodeArguments final : public QDXHost::ScriptArguments
{
public:
    NodeArguments(napi_env env, const CallbackInfo& call) : _env(env), _call(call) {}

    std::size_t Count() const override { return _call.Count(); }
    QDXHost::ScalarArgument Scalar(std::size_t index) const override;
    const QDXHost::ScriptValueReader& Argument(std::size_t index) const override;
    void WriteBack(const std::wstring& key, const std::shared_ptr<WeakValue>& value) override;
    bool AcceptsWriteBack(const std::wstring& key) const override;

private:
    napi_env _env;
    const CallbackInfo& _call;
    mutable std::optional<NodeValueReader> _reader;
};

} // namespace QDXNode
