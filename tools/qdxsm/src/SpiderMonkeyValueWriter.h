// SpiderMonkeyValueWriter.h - New SpiderMonkey values, as the binding core makes them.
#pragma once

#include "ScriptValueWriter.h"

#include <jsapi.h>

namespace QDXSpiderMonkey
{

/// Pushes onto a rooted vector that the caller owns; the result is its last value. A failure of the
/// engine becomes a C++ exception.
class SpiderMonkeyValueWriter final : public QDXHost::ScriptValueWriter
{
public:
    SpiderMonkeyValueWriter(JSContext* context, JS::RootedValueVector& stack)
        : _context(context), _stack(stack)
    {
    }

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
    void Push(const JS::Value& value);

    JSContext* _context;
    JS::RootedValueVector& _stack;
};

} // namespace QDXSpiderMonkey
