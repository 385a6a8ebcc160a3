// ScriptValues.cpp - Script values to weak values and back, through the strong types.
#include "ScriptValues.h"

#include "ScriptErrors.h"
#include "ScriptText.h"

#include "StandardTypes_QDX.h"
#include "StrongTypeBase_QDX.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using QDXCommandsNamespace::BoolType;
using QDXCommandsNamespace::DoubleType;
using QDXCommandsNamespace::IntType;
using QDXCommandsNamespace::StrongTypeBase;
using QDXCommandsNamespace::UIntPtrType;
using QDXCommandsNamespace::WStringType;

namespace QDXHost
{
namespace
{

const char* const HeldValueKey = DUK_HIDDEN_SYMBOL("qdxValue");
const char* const PrototypeKey = "qdxValuePrototype";
const char* const SnapshotKey = "qdxSnapshot";
constexpr duk_uint_t EnumerableValue = DUK_DEFPROP_HAVE_VALUE | DUK_DEFPROP_SET_WEC;

const char* const SnapshotSource =
    "(function snapshot(value, depth) {\n"
    "    if (!Array.isArray(value)) return value;\n"
    "    if (depth >= 32) throw new RangeError('Arrays nested deeper than 32 levels cannot be passed to a "
    "command.');\n"
    "    var copy = [];\n"
    "    for (var i = 0; i < value.length; ++i) copy.push(snapshot(value[i], depth + 1));\n"
    "    return copy;\n"
    "})";

using Vector = std::vector<std::shared_ptr<WeakValue>>;

class PropertyNames : public QDXCommandsNamespace::IPropertyRegisterHelper
{
public:
    // The registration operation is constant; the names are what the helper is for.
    mutable std::vector<std::string> names;

private:
    void RegisterPropertyName(const std::string& name) const override { names.push_back(name); }
};

std::shared_ptr<WeakValue>* HeldValue(duk_context* context, duk_idx_t index)
{
    if (!duk_is_object(context, index) || duk_is_function(context, index))
    {
        return nullptr;
    }
    duk_get_prop_string(context, index, HeldValueKey);
    void* held = duk_get_pointer(context, -1);
    duk_pop(context);
    return static_cast<std::shared_ptr<WeakValue>*>(held);
}

duk_ret_t FinalizeWrapped(duk_context* context)
{
    duk_get_prop_string(context, 0, HeldValueKey);
    delete static_cast<std::shared_ptr<WeakValue>*>(duk_get_pointer(context, -1));
    duk_pop(context);
    duk_push_undefined(context);
    duk_put_prop_string(context, 0, HeldValueKey);
    return 0;
}

duk_ret_t WrappedToString(duk_context* context)
{
    duk_push_this(context);
    std::shared_ptr<WeakValue>* held = HeldValue(context, -1);
    const std::string text = "[" + (held != nullptr ? (*held)->GetRootName() : std::string("value")) + "]";
    duk_push_lstring(context, text.data(), text.size());
    return 1;
}

// Accessors of wrapped values; Duktape passes the property name as the last argument.
duk_ret_t GetWrappedProperty(duk_context* context)
{
    duk_push_this(context);
    std::shared_ptr<WeakValue>* held = HeldValue(context, -1);
    duk_size_t length = 0;
    const char* key = duk_get_lstring(context, 0, &length);
    return GuardedNative(context,
                         [&]
                         {
                             if (held == nullptr || key == nullptr)
                             {
                                 throw ScriptTypeError("Not a value of a strong type.");
                             }
                             const WeakValue& value = **held;
                             ScriptValues::Push(context,
                                                StrongTypeBase::GetPropertyValue(value.GetData(),
                                                                                 value.GetRootName(),
                                                                                 std::string(key, length)),
                                                false);
                             return 1;
                         });
}

duk_ret_t SetWrappedProperty(duk_context* context)
{
    if (!ScriptValues::SnapshotArrays(context, 1))
    {
        return duk_throw(context);
    }
    duk_push_this(context);
    std::shared_ptr<WeakValue>* held = HeldValue(context, -1);
    duk_size_t length = 0;
    const char* key = duk_get_lstring(context, 1, &length);
    return GuardedNative(context,
                         [&]
                         {
                             if (held == nullptr || key == nullptr)
                             {
                                 throw ScriptTypeError("Not a value of a strong type.");
                             }
                             const std::shared_ptr<WeakValue>& value = *held;
                             StrongTypeBase::SetPropertyValue(value->GetData(), value->GetRootName(),
                                                              std::string(key, length),
                                                              ScriptValues::ToWeakValue(context, 0));
                             return 0;
                         });
}

void PushWrapped(duk_context* context, const std::shared_ptr<WeakValue>& value)
{
    std::vector<std::string> names;
    if (const StrongTypeBase* type = StrongTypeBase::GetInstanceFromName(value->GetRootName()))
    {
        PropertyNames helper;
        type->RegisterPropertiesWith(helper, value);
        names = std::move(helper.names);
    }
    auto held = std::make_unique<std::shared_ptr<WeakValue>>(value);

    duk_push_object(context);
    duk_push_global_stash(context);
    duk_get_prop_string(context, -1, PrototypeKey);
    duk_set_prototype(context, -3);
    duk_pop(context);
    duk_push_string(context, HeldValueKey);
    duk_push_pointer(context, held.release());
    duk_def_prop(context, -3, DUK_DEFPROP_HAVE_VALUE);
    duk_push_c_function(context, &FinalizeWrapped, 1);
    duk_set_finalizer(context, -2);
    for (const std::string& name : names)
    {
        duk_push_lstring(context, name.data(), name.size());
        duk_push_c_function(context, &GetWrappedProperty, 1);
        duk_push_c_function(context, &SetWrappedProperty, 2);
        duk_def_prop(context, -4,
                     DUK_DEFPROP_HAVE_GETTER | DUK_DEFPROP_HAVE_SETTER | DUK_DEFPROP_SET_ENUMERABLE);
    }
}

std::shared_ptr<WeakValue> ArrayToWeakValue(duk_context* context, duk_idx_t index)
{
    auto elements = std::make_unique<Vector>();
    const auto length = static_cast<duk_uarridx_t>(duk_get_length(context, index));
    elements->reserve(length);
    for (duk_uarridx_t i = 0; i < length; ++i)
    {
        duk_get_prop_index(context, index, i);
        elements->push_back(ScriptValues::ToWeakValue(context, -1));
        duk_pop(context);
    }
    void* data = elements.get();
    auto value = std::make_shared<WeakValue>(data, WeakValue::GetVectorName(), true);
    elements.release();
    return value;
}

} // namespace

void ScriptValues::Install(duk_context* context)
{
    duk_push_global_stash(context);
    duk_push_object(context);
    duk_push_string(context, "toString");
    duk_push_c_function(context, &WrappedToString, 0);
    duk_def_prop(context, -3,
                 DUK_DEFPROP_HAVE_VALUE | DUK_DEFPROP_SET_WRITABLE | DUK_DEFPROP_SET_CONFIGURABLE);
    duk_put_prop_string(context, -2, PrototypeKey);
    duk_eval_string(context, SnapshotSource);
    duk_put_prop_string(context, -2, SnapshotKey);
    duk_pop(context);
}

bool ScriptValues::SnapshotArrays(duk_context* context, duk_idx_t count)
{
    for (duk_idx_t index = 0; index < count; ++index)
    {
        if (!duk_is_array(context, index))
        {
            continue;
        }
        duk_push_global_stash(context);
        duk_get_prop_string(context, -1, SnapshotKey);
        duk_remove(context, -2);
        duk_dup(context, index);
        duk_push_int(context, 0);
        if (duk_pcall(context, 2) != DUK_EXEC_SUCCESS)
        {
            return false;
        }
        duk_replace(context, index);
    }
    return true;
}

bool ScriptValues::IsPlainType(const std::string& typeName)
{
    return typeName == BoolType::GetName() || typeName == IntType::GetName() ||
           typeName == DoubleType::GetName() || typeName == WStringType::GetName() ||
           typeName == UIntPtrType::GetName() || typeName == WeakValue::GetVectorName();
}

std::shared_ptr<WeakValue> ScriptValues::ToWeakValue(duk_context* context, duk_idx_t index)
{
    switch (duk_get_type(context, index))
    {
    case DUK_TYPE_UNDEFINED:
    case DUK_TYPE_NULL:
    case DUK_TYPE_NONE:
        return WeakValue::CreateNullWeakValue();
    case DUK_TYPE_BOOLEAN:
        return BoolType::CreateWeakValue(duk_get_boolean(context, index) != 0);
    case DUK_TYPE_NUMBER:
    {
        const double number = duk_get_number(context, index);
        const bool integral = std::trunc(number) == number && !(number == 0 && std::signbit(number));
        if (integral && number >= std::numeric_limits<int>::min() &&
            number <= std::numeric_limits<int>::max())
        {
            return IntType::CreateWeakValue(static_cast<int>(number));
        }
        return DoubleType::CreateWeakValue(number);
    }
    case DUK_TYPE_STRING:
    {
        duk_size_t length = 0;
        const char* text = duk_get_lstring(context, index, &length);
        return WStringType::CreateWeakValue(WideFromScript(text, length));
    }
    default:
        break;
    }
    if (duk_is_array(context, index))
    {
        return ArrayToWeakValue(context, index);
    }
    if (std::shared_ptr<WeakValue>* held = HeldValue(context, index))
    {
        return *held;
    }
    throw ScriptTypeError(std::string("A script ") +
                          (duk_is_function(context, index) ? "function" : "object") +
                          " is no value of a strong type and cannot be passed to a native command.");
}

std::shared_ptr<WeakValue> ScriptValues::Unwrap(duk_context* context, duk_idx_t index)
{
    std::shared_ptr<WeakValue>* held = HeldValue(context, index);
    return held != nullptr ? *held : nullptr;
}

void ScriptValues::Push(duk_context* context, const std::shared_ptr<WeakValue>& value, bool absentAsNull)
{
    if (!value || value->HasNoType())
    {
        absentAsNull ? duk_push_null(context) : duk_push_undefined(context);
        return;
    }
    const std::string& typeName = value->GetRootName();
    if (typeName == WeakValue::GetVectorName())
    {
        const auto* elements = static_cast<const Vector*>(value->GetData());
        duk_push_array(context);
        if (elements != nullptr)
        {
            duk_uarridx_t index = 0;
            for (const auto& element : *elements)
            {
                duk_push_uint(context, index++);
                Push(context, element, true);
                duk_def_prop(context, -3, EnumerableValue);
            }
        }
        return;
    }
    bool flag = false;
    int integer = 0;
    double number = 0;
    std::wstring text;
    std::uint64_t unsignedNumber = 0;
    if (typeName == BoolType::GetName() && BoolType::Get(*value, flag))
    {
        duk_push_boolean(context, flag);
    }
    else if (typeName == IntType::GetName() && IntType::Get(*value, integer))
    {
        duk_push_int(context, integer);
    }
    else if (typeName == DoubleType::GetName() && DoubleType::Get(*value, number))
    {
        duk_push_number(context, number);
    }
    else if (typeName == WStringType::GetName() && WStringType::Get(*value, text))
    {
        const std::string script = ScriptFromWide(text);
        duk_push_lstring(context, script.data(), script.size());
    }
    else if (typeName == UIntPtrType::GetName() && UIntPtrType::Get(*value, unsignedNumber))
    {
        duk_push_number(context, static_cast<double>(unsignedNumber));
    }
    else if (IsPlainType(typeName))
    {
        // A scalar type name over a null pointer.
        absentAsNull ? duk_push_null(context) : duk_push_undefined(context);
    }
    else
    {
        PushWrapped(context, value);
    }
}

} // namespace QDXHost
