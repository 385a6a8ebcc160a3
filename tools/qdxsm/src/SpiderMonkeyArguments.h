// SpiderMonkeyArguments.h - The arguments of a native call on SpiderMonkey, as the binding core reads them.
#pragma once

#include "ScriptArguments.h"
#include "SpiderMonkeyValueReader.h"

#include <jsapi.h>

#include <optional>

namespace QDXSpiderMonkey
{

/// The arguments are the snapshots ValueSnapshot made, or the call's own when none needed one; either
/// stays rooted during the call. Output values for a plain object go into the
/// fresh object outputs (null when there is none); the caller copies them into target, the script's
/// object, once the call's C++ objects are gone.
class SpiderMonkeyArguments final : public QDXHost::ScriptArguments
{
public:
    SpiderMonkeyArguments(JSContext* context, const JS::HandleValueArray& values, JS::HandleObject target,
                          JS::HandleObject outputs)
        : _context(context), _values(values), _target(target), _outputs(outputs)
    {
    }

    std::size_t Count() const override;
    QDXHost::ScalarArgument Scalar(std::size_t index) const override;
    const QDXHost::ScriptValueReader& Argument(std::size_t index) const override;
    void WriteBack(const std::wstring& key, const std::shared_ptr<WeakValue>& value) override;
    bool AcceptsWriteBack(const std::wstring& key) const override;

    /// After the call: copyBack, a strict script function, assigns each output value to target, so that a
    /// refusal the check before the call could not foresee throws; false with the error pending then.
    static bool CopyBack(JSContext* context, JS::HandleObject copyBack, JS::HandleObject target,
                         JS::HandleObject outputs);

private:
    JSContext* _context;
    JS::HandleValueArray _values;
    JS::HandleObject _target;
    JS::HandleObject _outputs;
    mutable std::optional<SpiderMonkeyValueReader> _reader;
};

} // namespace QDXSpiderMonkey
