// DuktapeArguments.h - The arguments of a native call on the Duktape stack, as the binding core reads them.
#pragma once

#include "DuktapeValueReader.h"
#include "ScriptArguments.h"

#include <duktape.h>

namespace QDXHost
{

/// The arguments are the first count stack values, snapshotted. Output values for a plain object go
/// into the fresh object at outputs (a negative index when there is none), below which lies the
/// script's object; the caller copies them into it once no C++ object is alive any more.
class DuktapeArguments final : public ScriptArguments
{
public:
    /// What Prepare read of the first arguments, so that the call reads each of them once.
    struct Scanned
    {
        static constexpr duk_idx_t Capacity = 8;
        ScalarArgument scalars[Capacity];
    };

    /// Before the call: snapshots each array and plain object among the first count stack values, and
    /// reads the booleans and numbers among the first ones into scanned. False, with the error on top,
    /// when a snapshot threw. Nothing it leaves needs destroying, so the error may be thrown at once.
    static bool Prepare(duk_context* context, duk_idx_t count, Scanned& scanned);

    DuktapeArguments(duk_context* context, duk_idx_t count, duk_idx_t outputs, const Scanned& scanned)
        : _context(context), _count(count), _outputs(outputs), _scanned(scanned), _reader(context, 0)
    {
    }

    std::size_t Count() const override;
    ScalarArgument Scalar(std::size_t index) const override;
    const ScriptValueReader& Argument(std::size_t index) const override;
    void WriteBack(const std::wstring& key, const std::shared_ptr<WeakValue>& value) override;
    bool AcceptsWriteBack(const std::wstring& key) const override;

    /// In the global stash: Object.isExtensible as it was before any script ran.
    static const char* const IsExtensibleKey;

private:
    duk_context* _context;
    duk_idx_t _count;
    duk_idx_t _outputs;
    const Scanned& _scanned;
    mutable DuktapeValueReader _reader;
};

} // namespace QDXHost
