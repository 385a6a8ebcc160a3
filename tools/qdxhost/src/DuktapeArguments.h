// DuktapeArguments.h - The arguments of a native call on the Duktape stack, as the binding core reads them.
#pragma once

#include "DuktapeValueReader.h"
#include "ScriptArguments.h"

#include <duktape.h>

namespace QDXHost
{

/// The arguments are the first count stack values, snapshotted. Output values for a plain object go
/// into the fresh object at outputs (a negative index when there is none); the caller copies them into
/// the script's object once no C++ object is alive any more.
class DuktapeArguments final : public ScriptArguments
{
public:
    DuktapeArguments(duk_context* context, duk_idx_t count, duk_idx_t outputs);

    std::size_t Count() const override;
    const ScriptValueReader& Argument(std::size_t index) const override;
    void WriteBack(const std::wstring& key, const std::shared_ptr<WeakValue>& value) override;

private:
    duk_context* _context;
    duk_idx_t _count;
    duk_idx_t _outputs;
    mutable DuktapeValueReader _reader;
};

} // namespace QDXHost
