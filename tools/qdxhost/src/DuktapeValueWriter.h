// DuktapeValueWriter.h - New script values on the Duktape stack, as the binding core makes them.
#pragma once

#include "ScriptValueWriter.h"

#include <duktape.h>

namespace QDXHost
{

// Implements the ScriptValueWriter interface for Duktape by leaving each value on the context's
// value stack. The object keeps no state but the context, so the stack alone decides what
// SetElement works on: the new value on top and its array directly below.
class DuktapeValueWriter final : public ScriptValueWriter
{
public:
    explicit DuktapeValueWriter(duk_context* context) : _context(context) {}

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
    // Not owned; it must stay valid as long as the writer is used.
    duk_context* _context;
};

} // namespace QDXHost
