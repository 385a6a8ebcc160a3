// ValueRules.cpp - Script values to weak values and back, through the strong types.
#include "ValueRules.h"

#include "HotPath.h"
#include "Journal.h"
#include "ScriptRangeError.h"
#include "ScriptTypeError.h"

#include "ByteWidening_QDX.h"
#include "StandardTypes_QDX.h"
#include "StrongTypeBase_QDX.h"

#include <cstdint>

using QDXCommandsNamespace::BoolType;
using QDXCommandsNamespace::DoubleType;
using QDXCommandsNamespace::IntType;
using QDXCommandsNamespace::StrongTypeBase;
using QDXCommandsNamespace::UIntPtrType;
using QDXCommandsNamespace::WidenBytes;
using QDXCommandsNamespace::WStringType;

namespace QDXHost
{
namespace
{

using Vector = std::vector<std::shared_ptr<WeakValue>>;

// Converts script values to weak values and writes weak values or plain results back as script
// values. Inbound, ToWeakValue starts Convert at depth 0; Convert and ArrayToWeakValue then call
// each other for nested arrays, handing the depth on. Outbound, both Write overloads try
// WriteScalar first, and what it declines ends in WriteOther, which comes back to Write for the
// elements of an array. Values of other strong types cross as wrapped objects around the weak
// value itself, and their properties are listed, read and written through StrongTypeBase.
class PropertyNames : public QDXCommandsNamespace::IPropertyRegisterHelper
{
public:
    // The registration operation is constant; the names are what the helper is for.
    mutable std::vector<std::string> names;

private:
    void RegisterPropertyName(const std::string& name) const override { names.push_back(name); }
};

std::shared_ptr<WeakValue> Convert(const ScriptValueReader& value, int depth);

// The limits are checked before anything is allocated or read.
std::shared_ptr<WeakValue> ArrayToWeakValue(const ScriptValueReader& array, int depth)
{
    // The outermost array has depth 0, so depths 0 to 31 pass, which makes 32 levels, and a 33rd
    // level throws.
    if (depth >= ValueRules::MaximumNesting)
    {
        throw ScriptRangeError(ValueRules::ArraysTooDeep);
    }
    const std::size_t length = array.Length();
    // The limit holds for each array on its own: 16777216 elements pass, 16777217 throw, and
    // nested arrays are not added up.
    if (length > ValueRules::MaximumArrayLength)
    {
        throw ScriptRangeError(ValueRules::ArrayTooLong);
    }
    // Owned here while the elements are converted, because Convert may throw for any of them and
    // the vector must then be freed.
    auto elements = std::make_unique<Vector>();
    elements->reserve(length);
    for (std::size_t i = 0; i < length; ++i)
    {
        array.VisitElement(i, [&](const ScriptValueReader& element)
                           { elements->push_back(Convert(element, depth + 1)); });
    }
    void* data = elements.get();
    auto value = std::make_shared<WeakValue>(data, WeakValue::GetVectorName(), true);
    // Given up only once the weak value exists; released earlier, the vector would leak if
    // make_shared threw.
    elements.release();
    return value;
}

void WriteAbsent(bool absentAsNull, ScriptValueWriter& writer)
{
    absentAsNull ? writer.Null() : writer.Undefined();
}

void WriteArray(const Vector* elements, ScriptValueWriter& writer)
{
    // A null vector is written as an empty array, not as null or undefined.
    writer.Array(elements != nullptr ? elements->size() : 0);
    if (elements == nullptr)
    {
        return;
    }
    std::size_t index = 0;
    for (const auto& element : *elements)
    {
        // Elements always pass true, so an element without a value becomes null whatever the
        // caller chose for the array itself.
        ValueRules::Write(element, true, writer);
        writer.SetElement(index++);
    }
}

// Type names are a few characters long: compared in place, they cost no call of memcmp.
bool IsNamed(const std::string& name, const std::string& expected)
{
    if (name.size() != expected.size())
    {
        return false;
    }
    for (std::size_t i = 0; i < name.size(); ++i)
    {
        if (name[i] != expected[i])
        {
            return false;
        }
    }
    return true;
}

// The names of the results that Write reads directly: copies, made once, and where the types keep them,
// which is where a plain result's name points.
struct ScalarTypeNames
{
    struct Name
    {
        const std::string& kept;
        // Must stay below kept: members are initialized in the order of their declaration, and
        // this one copies through that reference.
        const std::string copy = kept;

        // The address settles the common case without reading a character; a name stored elsewhere
        // is still recognized by its text.
        bool Is(const std::string& name) const { return &name == &kept || IsNamed(name, copy); }
    };
    const Name integer{IntType::GetName()};
    const Name number{DoubleType::GetName()};
    const Name flag{BoolType::GetName()};
};

// Every result but a present int, double or bool; out of line, so that Write stays small.
[[gnu::noinline]] void WriteOther(const std::shared_ptr<WeakValue>& value, bool absentAsNull,
                                  ScriptValueWriter& writer)
{
    // Comes first, since the branches below call through value and go by its type name.
    if (!value || value->HasNoType())
    {
        WriteAbsent(absentAsNull, writer);
        return;
    }
    const std::string& typeName = value->GetRootName();
    std::wstring text;
    std::uint64_t unsignedNumber = 0;
    if (typeName == WeakValue::GetVectorName())
    {
        WriteArray(static_cast<const Vector*>(value->GetData()), writer);
    }
    else if (typeName == WStringType::GetName() && WStringType::Get(*value, text))
    {
        writer.Text(text);
    }
    else if (typeName == UIntPtrType::GetName() && UIntPtrType::Get(*value, unsignedNumber))
    {
        // A script number is a double, so integers are exact up to 2**53: 9007199254740993 is
        // written as 9007199254740992.
        writer.Number(static_cast<double>(unsignedNumber));
    }
    else if (ValueRules::IsPlainType(typeName))
    {
        // A scalar type name over a null pointer.
        WriteAbsent(absentAsNull, writer);
    }
    else
    {
        // The writer gets the shared pointer itself, along with the property names that the type
        // declares for this very value.
        writer.Wrapped(value, ValueRules::WrappedPropertyNames(value));
    }
}

std::shared_ptr<WeakValue> Convert(const ScriptValueReader& value, int depth)
{
    switch (value.Kind())
    {
    case ScriptKind::Undefined:
    case ScriptKind::Null:
        return WeakValue::CreateNullWeakValue();
    case ScriptKind::Boolean:
        return BoolType::CreateWeakValue(value.Boolean());
    case ScriptKind::Number:
    {
        const double number = value.Number();
        // 3.0 becomes the int 3, while 3.5 and 2147483648, one above the largest 32-bit int, stay
        // doubles.
        return ValueRules::IsIntegral(number) ? IntType::CreateWeakValue(static_cast<int>(number))
                                              : DoubleType::CreateWeakValue(number);
    }
    case ScriptKind::String:
        return WStringType::CreateWeakValue(value.Text());
    case ScriptKind::Array:
        return ArrayToWeakValue(value, depth);
    case ScriptKind::Function:
        break;
    case ScriptKind::Object:
        // Null for an object that wraps nothing; it then leaves the switch and reaches the throw
        // below, as a function does without being asked.
        if (std::shared_ptr<WeakValue> held = value.Held())
        {
            return held;
        }
        break;
    }
    throw ScriptTypeError(std::string("A script ") +
                          (value.Kind() == ScriptKind::Function ? "function" : "object") +
                          " is no value of a strong type and cannot be passed to a native command.");
}

} // namespace

std::shared_ptr<WeakValue> ValueRules::ToWeakValue(const ScriptValueReader& value)
{
    return Convert(value, 0);
}

// WriteOther relies on this list to tell a plain type without data from a wrapped one. A type
// added here without a branch of its own there would be written as absent.
bool ValueRules::IsPlainType(const std::string& typeName)
{
    return typeName == BoolType::GetName() || typeName == IntType::GetName() ||
           typeName == DoubleType::GetName() || typeName == WStringType::GetName() ||
           typeName == UIntPtrType::GetName() || typeName == WeakValue::GetVectorName();
}

QDXHOST_HOT_PATH void ValueRules::Write(const std::shared_ptr<WeakValue>& value, bool absentAsNull,
                                        ScriptValueWriter& writer)
{
    // The standard scalar types point to their value, so the commonest results are read directly.
    const void* data = value ? value->GetData() : nullptr;
    // WriteScalar writes nothing when it returns false, so exactly one of the two functions writes
    // the value. The null test must come first, as WriteScalar reads through data unchecked.
    if (data == nullptr || !WriteScalar(data, value->GetRootName(), writer))
    {
        WriteOther(value, absentAsNull, writer);
    }
}

QDXHOST_HOT_PATH void ValueRules::Write(const QDXStrongModule::PlainResult& result, bool absentAsNull,
                                        ScriptValueWriter& writer)
{
    // Without a type name, or with one that is not int, double or bool, the result is taken from
    // its weak value instead.
    if (result.typeName == nullptr || !WriteScalar(result.bytes, *result.typeName, writer))
    {
        Write(result.value, absentAsNull, writer);
    }
}

QDXHOST_HOT_PATH bool ValueRules::WriteScalar(const void* data, const std::string& typeName,
                                              ScriptValueWriter& writer)
{
    // Built on the first call and kept, so later calls compare names without asking the types
    // again.
    static const ScalarTypeNames names;
    if (names.integer.Is(typeName))
    {
        // The cast is unchecked: the name alone vouches that data points to an int, and the same
        // goes for the two types below.
        writer.Integer(*static_cast<const int*>(data));
        return true;
    }
    if (names.number.Is(typeName))
    {
        writer.Number(*static_cast<const double*>(data));
        return true;
    }
    if (names.flag.Is(typeName))
    {
        writer.Boolean(*static_cast<const bool*>(data));
        return true;
    }
    return false;
}

std::vector<std::string> ValueRules::WrappedPropertyNames(const std::shared_ptr<WeakValue>& value)
{
    const StrongTypeBase* type = StrongTypeBase::GetInstanceFromName(value->GetRootName());
    if (type == nullptr)
    {
        // A type name that finds no instance gives a wrapped object without properties rather than
        // an error.
        return {};
    }
    PropertyNames helper;
    type->RegisterPropertiesWith(helper, value);
    // The explicit move is needed because names is a member: returning it plainly would copy the
    // vector.
    return std::move(helper.names);
}

std::shared_ptr<WeakValue> ValueRules::ReadWrappedProperty(const std::shared_ptr<WeakValue>& value,
                                                           const std::string& key)
{
    if (!value)
    {
        throw ScriptTypeError("Not a value of a strong type.");
    }
    return StrongTypeBase::GetPropertyValue(value->GetData(), value->GetRootName(), key);
}

void ValueRules::WriteWrappedProperty(const std::shared_ptr<WeakValue>& value, const std::string& key,
                                      const std::shared_ptr<WeakValue>& newValue)
{
    if (!value)
    {
        throw ScriptTypeError("Not a value of a strong type.");
    }
    // The write comes before the journal entry, so one that throws is not recorded.
    StrongTypeBase::SetPropertyValue(value->GetData(), value->GetRootName(), key, newValue);
    if (Journal* journal = Journal::Active())
    {
        journal->RecordWrite(value, key, newValue);
    }
}

std::wstring ValueRules::WrappedText(const WeakValue* value)
{
    // The parentheses are needed, because + binds more tightly than the conditional operator.
    return L"[" + (value != nullptr ? WidenBytes(value->GetRootName()) : std::wstring(L"value")) + L"]";
}

} // namespace QDXHost
