// ValueSnapshot.cpp - Plain copies of a native call's array and object arguments, made before the call.
#include "ValueSnapshot.h"

#include "HeldValues.h"
#include "SpiderMonkeyErrors.h"
#include "ValueRules.h"

#include "ByteWidening_QDX.h"

#include <js/Array.h>

namespace QDXSpiderMonkey
{
namespace
{

using QDXHost::ValueRules;

bool ThrowRange(JSContext* context, const char* message)
{
    QDXHost::ScriptErrorReport report;
    report.message = QDXCommandsNamespace::WidenBytes(message);
    report.isRangeError = true;
    return ThrowReport(context, report);
}

bool CopyAt(JSContext* context, JS::HandleValue value, int depth, JS::MutableHandleValue copy);

bool CopyArray(JSContext* context, JS::HandleObject array, int depth, JS::MutableHandleValue copy)
{
    std::uint32_t length = 0;
    if (!JS::GetArrayLength(context, array, &length))
    {
        return false;
    }
    if (length > ValueRules::MaximumArrayLength)
    {
        return ThrowRange(context, ValueRules::ArrayTooLong);
    }
    JS::RootedObject result(context, JS::NewArrayObject(context, 0));
    JS::RootedValue element(context);
    for (std::uint32_t i = 0; result != nullptr && i < length; ++i)
    {
        if (!JS_GetElement(context, array, i, &element) || !CopyAt(context, element, depth + 1, &element) ||
            !JS_DefineElement(context, result, i, element, JSPROP_ENUMERATE))
        {
            return false;
        }
    }
    copy.setObjectOrNull(result);
    return result != nullptr;
}

bool CopyObject(JSContext* context, JS::HandleObject object, int depth, JS::MutableHandleValue copy)
{
    JS::Rooted<JS::IdVector> keys(context, JS::IdVector(context));
    JS::RootedObject result(context, JS_NewPlainObject(context));
    if (result == nullptr || !JS_Enumerate(context, object, &keys))
    {
        return false;
    }
    JS::RootedValue property(context);
    for (std::size_t i = 0; i < keys.length(); ++i)
    {
        // Defined, not assigned: an own __proto__ stays a key, and no setter of a prototype runs.
        if (!JS_GetPropertyById(context, object, keys[i], &property) ||
            !CopyAt(context, property, depth + 1, &property) ||
            !JS_DefinePropertyById(context, result, keys[i], property, JSPROP_ENUMERATE))
        {
            return false;
        }
    }
    copy.setObject(*result);
    return true;
}

bool NeedsCopy(JSContext* context, JS::HandleValue value, bool& isArray)
{
    if (!value.isObject() || JS::IsCallable(&value.toObject()))
    {
        return false;
    }
    if (!JS::IsArrayObject(context, value, &isArray))
    {
        JS_ClearPendingException(context); // a revoked proxy: read as an object, whose copy throws
        isArray = false;
    }
    return isArray || HeldValues::Find(value) == nullptr;
}

bool CopyAt(JSContext* context, JS::HandleValue value, int depth, JS::MutableHandleValue copy)
{
    bool isArray = false;
    if (!NeedsCopy(context, value, isArray))
    {
        copy.set(value);
        return true;
    }
    if (depth >= ValueRules::MaximumNesting)
    {
        return ThrowRange(context, isArray ? ValueRules::ArraysTooDeep : ValueRules::ObjectsTooDeep);
    }
    JS::RootedObject object(context, &value.toObject());
    return isArray ? CopyArray(context, object, depth, copy) : CopyObject(context, object, depth, copy);
}

} // namespace

bool ValueSnapshot::IsPlainObject(JSContext* context, JS::HandleValue value)
{
    bool isArray = false;
    return NeedsCopy(context, value, isArray) && !isArray;
}

bool ValueSnapshot::Copy(JSContext* context, JS::HandleValue value, JS::MutableHandleValue copy)
{
    return CopyAt(context, value, 0, copy);
}

} // namespace QDXSpiderMonkey
