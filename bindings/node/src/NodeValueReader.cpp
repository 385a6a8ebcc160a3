// NodeValueReader.cpp - One Node value as the binding core reads it.
#include "NodeValueReader.h"

#include "HeldValues.h"
#include "NativeCallbacks.h"
#include "NodeApi.h"

#include <cstdint>

using QDXHost::BoundExtension;
using QDXHost::ScriptKind;
using QDXHost::ScriptValueReader;

namespace QDXNode
{
namespace
{

// Presents one JavaScript value through the ScriptValueReader interface. Kind classifies the value
// and the typed accessors convert it; both send BigInts through ExactBigInt. VisitElement and
// VisitProperties pass each child to the callback as a temporary reader one level deeper, so the
// nesting depth travels with the readers while the callback decides whether to descend.
constexpr int MaximumDepth = 32;

// A double holds every integer up to 2^53 exactly; a larger BigInt could change without a word.
constexpr std::int64_t LargestExactInteger = std::int64_t{1} << 53;

// Values outside 64 bits are caught by lossless, the rest by the range test: 2^53 and -2^53 pass,
// 2^53 + 1 throws.
std::int64_t ExactBigInt(napi_env env, napi_value value)
{
    std::int64_t number = 0;
    bool lossless = false;
    Check(napi_get_value_bigint_int64(env, value, &number, &lossless));
    if (!lossless || number > LargestExactInteger || number < -LargestExactInteger)
    {
        throw ScriptRangeError("A BigInt beyond 2^53 in magnitude cannot be passed to a native command.");
    }
    return number;
}

} // namespace

NodeValueReader::NodeValueReader(napi_env env, napi_value value, int depth)
    : _env(env), _value(value), _depth(depth)
{
}

ScriptKind NodeValueReader::Kind() const
{
    switch (TypeOf(_env, _value))
    {
    case napi_undefined:
        return ScriptKind::Undefined;
    case napi_null:
        return ScriptKind::Null;
    case napi_boolean:
        return ScriptKind::Boolean;
    case napi_number:
        return ScriptKind::Number;
    // The result is dropped; the call is made for its exception, so that a BigInt out of range is
    // refused as soon as it is classified.
    case napi_bigint:
        // A BigInt that a double holds is the number it names: an int where it fits in one.
        ExactBigInt(_env, _value);
        return ScriptKind::Number;
    case napi_string:
        return ScriptKind::String;
    case napi_function:
        return ScriptKind::Function;
    // Symbols and externals also get here and are reported as Object, since they are not arrays.
    default:
        break;
    }
    bool isArray = false;
    Check(napi_is_array(_env, _value, &isArray));
    return isArray ? ScriptKind::Array : ScriptKind::Object;
}

bool NodeValueReader::Boolean() const
{
    bool value = false;
    Check(napi_get_value_bool(_env, _value, &value));
    return value;
}

double NodeValueReader::Number() const
{
    double value = 0;
    // A BigInt is refused here with a status and no pending exception, so the second read can
    // still follow.
    if (napi_get_value_double(_env, _value, &value) == napi_ok)
    {
        return value;
    }
    return static_cast<double>(ExactBigInt(_env, _value));
}

std::wstring NodeValueReader::Text() const
{
    return ReadString(_env, _value);
}

std::shared_ptr<WeakValue> NodeValueReader::Held() const
{
    return HeldValues::Held(_env, _value);
}

const BoundExtension* NodeValueReader::Extension() const
{
    return HeldValues::Extension(_env, _value);
}

std::size_t NodeValueReader::Length() const
{
    std::uint32_t length = 0;
    Check(napi_get_array_length(_env, _value, &length));
    return length;
}

void NodeValueReader::VisitElement(std::size_t index,
                                   const std::function<void(const ScriptValueReader&)>& visit) const
{
    // The root has depth 0. A reader at depth 30 still hands out elements at depth 31, whose own
    // elements are refused before they are read.
    if (_depth + 1 >= MaximumDepth)
    {
        throw ScriptRangeError("Arrays nested deeper than 32 levels cannot be passed to a command.");
    }
    napi_value element = nullptr;
    Check(napi_get_element(_env, _value, static_cast<std::uint32_t>(index), &element));
    visit(NodeValueReader(_env, element, _depth + 1));
}

void NodeValueReader::VisitProperties(
    const std::function<void(const std::wstring& key, const ScriptValueReader& value)>& visit) const
{
    // Symbol keys are left out and numeric keys turned into strings, so ReadString can read every
    // key: the property 1 arrives as "1".
    napi_value keys = nullptr;
    Check(
        napi_get_all_property_names(_env, _value, napi_key_own_only,
                                    static_cast<napi_key_filter>(napi_key_enumerable | napi_key_skip_symbols),
                                    napi_key_numbers_to_strings, &keys));
    std::uint32_t count = 0;
    Check(napi_get_array_length(_env, keys, &count));
    for (std::uint32_t i = 0; i < count; ++i)
    {
        napi_value key = nullptr;
        Check(napi_get_element(_env, keys, i, &key));
        napi_value value = nullptr;
        // The key list was taken beforehand, so a property that an earlier getter deleted is still
        // visited, with whatever the lookup now gives.
        Check(napi_get_property(_env, _value, key, &value));
        // An object adds a level as well, so arrays inside it start from the deeper count.
        visit(ReadString(_env, key), NodeValueReader(_env, value, _depth + 1));
    }
}

} // namespace QDXNode
