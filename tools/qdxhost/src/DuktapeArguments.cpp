// DuktapeArguments.cpp - The arguments of a native call on the Duktape stack, as the binding core reads them.
#include "DuktapeArguments.h"

#include "HotPath.h"
#include "ScriptErrors.h"
#include "ScriptText.h"
#include "ScriptValues.h"

#include <cmath>
#include <stdexcept>

namespace QDXHost
{
namespace
{

QDXHOST_HOT_PATH ScalarArgument Read(duk_context* context, duk_idx_t index)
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

constexpr duk_uint_t DataProperty = DUK_DEFPROP_HAVE_VALUE | DUK_DEFPROP_SET_WEC;

struct WriteTest
{
    duk_idx_t target;
    const std::string* key;
    bool accepted;
};

// [[Set]] of the key on the target, without setting: the first own property of the key along the
// prototype chain decides, or else whether the target is extensible. Under a safe call; makes no C++
// object.
duk_ret_t TestWrite(duk_context* context, void* userData)
{
    auto& test = *static_cast<WriteTest*>(userData);
    duk_push_lstring(context, test.key->data(), test.key->size());
    const duk_idx_t key = duk_get_top_index(context);
    duk_dup(context, test.target);
    for (int hops = 0; duk_is_object(context, -1) && hops < 1000; ++hops)
    {
        duk_dup(context, key);
        duk_get_prop_desc(context, -2, 0);
        if (duk_is_object(context, -1))
        {
            if (duk_has_prop_string(context, -1, "value") || duk_has_prop_string(context, -1, "writable"))
            {
                duk_get_prop_string(context, -1, "writable");
                test.accepted = duk_to_boolean(context, -1) != 0;
                if (!test.accepted || duk_get_heapptr(context, -3) == duk_get_heapptr(context, test.target))
                {
                    return 0;
                }
                break; // an inherited writable property: the target gets an own one
            }
            duk_get_prop_string(context, -1, "set");
            test.accepted = !duk_is_undefined(context, -1);
            return 0;
        }
        duk_pop(context);
        duk_get_prototype(context, -1);
        duk_remove(context, -2);
    }
    duk_push_global_stash(context);
    duk_get_prop_string(context, -1, DuktapeArguments::IsExtensibleKey);
    duk_dup(context, test.target);
    duk_call(context, 1);
    test.accepted = duk_to_boolean(context, -1) != 0;
    return 0;
}

} // namespace

const char* const DuktapeArguments::IsExtensibleKey = "qdxIsExtensible";

QDXHOST_HOT_PATH bool DuktapeArguments::Prepare(duk_context* context, duk_idx_t count, Scanned& scanned)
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

QDXHOST_HOT_PATH std::size_t DuktapeArguments::Count() const
{
    return static_cast<std::size_t>(_count);
}

QDXHOST_HOT_PATH ScalarArgument DuktapeArguments::Scalar(std::size_t index) const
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
    ReserveValueStack(_context, 4);
    const std::string name = ScriptFromWide(key);
    // Defined, so that no setter of a prototype runs inside the call.
    duk_push_lstring(_context, name.data(), name.size());
    ScriptValues::Push(_context, value, false);
    duk_def_prop(_context, _outputs, DataProperty);
}

bool DuktapeArguments::AcceptsWriteBack(const std::wstring& key) const
{
    if (_outputs < 0)
    {
        return false;
    }
    ReserveValueStack(_context, 2);
    const std::string name = ScriptFromWide(key);
    WriteTest test{_outputs - 1, &name, false};
    const bool tested = duk_safe_call(_context, &TestWrite, &test, 0, 1) == DUK_EXEC_SUCCESS;
    duk_pop(_context);
    return tested && test.accepted;
}

} // namespace QDXHost
