// DuktapeArguments.cpp - The arguments of a native call on the Duktape stack, as the binding core reads them.
#include "DuktapeArguments.h"

#include "ScriptText.h"
#include "ScriptValues.h"

#include <stdexcept>

namespace QDXHost
{

DuktapeArguments::DuktapeArguments(duk_context* context, duk_idx_t count, duk_idx_t outputs)
    : _context(context), _count(count), _outputs(outputs), _reader(context, 0)
{
}

std::size_t DuktapeArguments::Count() const
{
    return static_cast<std::size_t>(_count);
}

const ScriptValueReader& DuktapeArguments::Argument(std::size_t index) const
{
    _reader = DuktapeValueReader(_context, static_cast<duk_idx_t>(index));
    return _reader;
}

void DuktapeArguments::WriteBack(const std::wstring& key, const std::shared_ptr<WeakValue>& value)
{
    if (_outputs < 0)
    {
        throw std::logic_error("The call has no plain object to write output values into.");
    }
    const std::string name = ScriptFromWide(key);
    ScriptValues::Push(_context, value, false);
    duk_put_prop_lstring(_context, _outputs, name.data(), name.size());
}

} // namespace QDXHost
