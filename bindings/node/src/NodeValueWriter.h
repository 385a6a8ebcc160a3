// NodeValueWriter.h - The Node values the binding core makes.
#pragma once

#include "ScriptValueWriter.h"

#include <node_api.h>

#include <vector>

namespace QDXNode
{

class NodeValueWriter final : public QDXHost::ScriptValueWriter
{
public:
    explicit NodeValueWriter(napi_env env);

    /// The value on top; undefined when nothing was written.
    napi_value Top() const;

    void Undefined() override;
    void Null() override;
    void Boolean(bool value) override;
    void Integer(int value) override;
    void Number(double value) override;
    void Text(const std::wstring& value) override;
    void Array(std::size_t length) override;
    void SetElement(std::size_t index) override;
    void Wrapped(const std::shared_ptr<WeakValue>& value,
                 const std::vector<std::string>& propertyNames) override;

private:
    napi_env _env;
    std::vector<napi_value> _stack;
};

} // namespace QDXNode
