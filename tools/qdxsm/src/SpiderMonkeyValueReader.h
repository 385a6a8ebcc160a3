// SpiderMonkeyValueReader.h - One SpiderMonkey value as the binding core reads it.
#pragma once

#include "ScriptValueReader.h"

#include <jsapi.h>

namespace QDXSpiderMonkey
{

/// The value must stay rooted while the reader is used. Arrays and plain objects are read as they are,
/// so a native call reads only the copies ValueSnapshot made. A failure of the engine (out of memory)
/// becomes a C++ exception.
class SpiderMonkeyValueReader final : public QDXHost::ScriptValueReader
{
public:
    SpiderMonkeyValueReader(JSContext* context, JS::HandleValue value) : _context(context), _value(value) {}

    QDXHost::ScriptKind Kind() const override;
    bool Boolean() const override;
    double Number() const override;
    std::wstring Text() const override;
    std::shared_ptr<WeakValue> Held() const override;
    const QDXHost::BoundExtension* Extension() const override;
    std::size_t Length() const override;
    void VisitElement(std::size_t index,
                      const std::function<void(const QDXHost::ScriptValueReader&)>& visit) const override;
    void VisitProperties(
        const std::function<void(const std::wstring& key, const QDXHost::ScriptValueReader& value)>& visit)
        const override;

    /// The native of the namespace functions, whose first reserved slot points to the extension.
    static void SetExtensionNatives(JSNative call, JSNative createOptions);

private:
    JSContext* _context;
    JS::HandleValue _value;
};

/// Throws when an engine call failed, with its pending error cleared.
void Check(JSContext* context, bool succeeded);

} // namespace QDXSpiderMonkey
