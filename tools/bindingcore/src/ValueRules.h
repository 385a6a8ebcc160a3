// ValueRules.h - Script values to weak values and back, through the strong types.
#pragma once

#include "ScalarSlot.h"
#include "ScriptArguments.h"
#include "ScriptValueReader.h"
#include "ScriptValueWriter.h"

#include "QDXStrongModule_QDX.h"
#include "WeakValue_QDX.h"

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace QDXHost
{

/// undefined and null become the null weak value; booleans "bool"; numbers "int" when integral and in
/// range (negative zero is the int 0) and "double" otherwise; strings "WString"; arrays "VectorOf" with each
/// element converted. Values of every other strong type live in script objects that hold the weak
/// value itself, so a call that writes into one (an options object) is seen by the script. Such an
/// object has one accessor property per property its strong type declares.
class ValueRules
{
public:
    /// Limits of what a call converts, so that a script cannot make the host allocate without bound
    /// (a sparse array of length 2**32 - 1) or recurse without end (an array that holds itself).
    static constexpr std::size_t MaximumArrayLength = std::size_t(1) << 24;
    static constexpr int MaximumNesting = 32;
    static constexpr const char* ArrayTooLong =
        "Arrays longer than 16777216 elements cannot be passed to a command.";
    static constexpr const char* ArraysTooDeep =
        "Arrays nested deeper than 32 levels cannot be passed to a command.";
    static constexpr const char* ObjectsTooDeep =
        "Objects nested deeper than 32 levels cannot be passed to a command.";

    /// Throws ScriptTypeError for a value that has no weak value (a function or a plain object), and
    /// ScriptRangeError for an array beyond the limits.
    static std::shared_ptr<WeakValue> ToWeakValue(const ScriptValueReader& value);
    /// A boolean or a number, stored in slot and passed as the slot's weak value, so no value is
    /// allocated or freed: the weak value must not outlive the call. scalar is no Neither. Inline,
    /// since every scalar argument of a call comes here.
    static const std::shared_ptr<WeakValue>& ToWeakValue(const ScalarArgument& scalar, ScalarSlot& slot)
    {
        if (scalar.kind == ScalarArgument::Kind::Boolean)
        {
            return slot.Flag(scalar.value != 0);
        }
        return IsIntegral(scalar.value) ? slot.Integer(static_cast<int>(scalar.value))
                                        : slot.Number(scalar.value);
    }

    /// Writes the script value; a value without type becomes null when absentAsNull, else undefined.
    static void Write(const std::shared_ptr<WeakValue>& value, bool absentAsNull, ScriptValueWriter& writer);
    /// The same for a call's result: a plain one from where it lies, without a weak value.
    static void Write(const QDXStrongModule::PlainResult& result, bool absentAsNull,
                      ScriptValueWriter& writer);

    /// Whether a number becomes an "int": integral and in range; negative zero becomes 0. The range
    /// test comes first, so that the conversion to int is defined; it fails for NaN.
    static bool IsIntegral(double number)
    {
        return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max() &&
               static_cast<double>(static_cast<int>(number)) == number;
    }

    /// "bool", "int", "double", "WString", "uintptr_t" and "VectorOf" become plain script values.
    static bool IsPlainType(const std::string& typeName);

    /// The properties of a wrapped value, as its strong type declares them for this value.
    static std::vector<std::string> WrappedPropertyNames(const std::shared_ptr<WeakValue>& value);
    /// The accessors of a wrapped value; both throw ScriptTypeError when value is null.
    static std::shared_ptr<WeakValue> ReadWrappedProperty(const std::shared_ptr<WeakValue>& value,
                                                          const std::string& key);
    static void WriteWrappedProperty(const std::shared_ptr<WeakValue>& value, const std::string& key,
                                     const std::shared_ptr<WeakValue>& newValue);
    /// String() of a wrapped value: "[TypeName]", or "[value]" without one.
    static std::wstring WrappedText(const WeakValue* value);

private:
    /// Writes an int, double or bool that lies at data; false, and nothing written, for another type.
    static bool WriteScalar(const void* data, const std::string& typeName, ScriptValueWriter& writer);
};

} // namespace QDXHost
