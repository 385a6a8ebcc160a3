// DuktapeArguments.cpp - The arguments of a native call on the Duktape stack, as the binding core reads them.
#include "DuktapeArguments.h"

#include "ScriptText.h"
#include "ScriptValues.h"

#include <cmath>
#include <stdexcept>

namespace QDXHost
{
namespace
{

ScalarArgument Read(duk_context* context, duk_idx_t index)
{
    // NaN is what every value that is no number reads as, so a number reads in one call.
    const double number = duk_get_number(context, index);
    if (!std::isnan(number))
    {
        return {ScalarArgument::Kind::Number, number};
    }
    switch (duk_get_type(context, index))
    {
    case DUK_TYPE_NUMBER:
        return {ScalarArgument::Kind::Number, number};
    case DUK_TYPE_BOOLEAN:
        return {ScalarArgument::Kind::Boolean, duk_get_boolean(context, index) != 0 ? 1.0 : 0.0};
    default:
        return {ScalarArgument::Kind::Neither, 0};
    }
}

} // namespace

bool DuktapeArguments::Prepare(duk_context* context, duk_idx_t count, Scanned& scanned)
{
    for (duk_idx_t index = 0; index < count; ++index)
    {
        const ScalarArgument scalar = Read(context, index);
        if (index < Scanned::Capacity)
        {
            scanned.scalars[index] = scalar;
        }
        if (scalar.kind == ScalarArgument::Kind::Neither && !ScriptValues::SnapshotObject(context, index))
        {
            return false;
        }
    }
    return true;
}

std::size_t DuktapeArguments::Count() const
{
    return static_cast<std::size_t>(_count);
}

ScalarArgument DuktapeArguments::Scalar(std::size_t index) const
{
    const auto stackIndex = static_cast<duk_idx_t>(index);
    return stackIndex < Scanned::Capacity ? _scanned.scalars[index] : Read(_context, stackIndex);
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
