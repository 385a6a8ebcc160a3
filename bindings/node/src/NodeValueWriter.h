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
    void Options(const QDXHost::BoundExtension& extension, const std::shared_ptr<WeakValue>& value,
                 const std::vector<std::string>& propertyNames) override;

private:
    void Push(napi_value value);
    napi_value Pop();
    napi_value& Back();

    static constexpr std::size_t InlineCount = 4;

    napi_env _env;
    // Most results are one value; only arrays take the heap.
    napi_value _inlineValues[InlineCount] = {};
    std::vector<napi_value> _overflow;
    std::size_t _size = 0;
};

} // namespace QDXNode
