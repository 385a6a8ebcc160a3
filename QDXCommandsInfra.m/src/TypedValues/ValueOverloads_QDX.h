// ValueOverloads_QDX.h - The free overloads through which templates find the strong type of a value.
#pragma once

// Defines, in the global namespace, CreateWeakValue, Extract and GetInstance for one value type as
// forwarders to the static functions of its strong type (a class of QDXCommandsNamespace). ValueType is a
// type, which cannot be parenthesised.
#define QDX_DEFINE_VALUE_OVERLOADS(StrongTypeClass, ValueType)                                               \
    std::shared_ptr<WeakValue> CreateWeakValue(const ValueType& value)                                       \
    {                                                                                                        \
        return QDXCommandsNamespace::StrongTypeClass::CreateWeakValue(value);                                \
    }                                                                                                        \
    bool Extract(const WeakValue& weakValue, ValueType& value) /* NOLINT(bugprone-macro-parentheses) */      \
    {                                                                                                        \
        return QDXCommandsNamespace::StrongTypeClass::Extract(weakValue, value);                             \
    }                                                                                                        \
    const QDXCommandsNamespace::StrongTypeClass& GetInstance(const ValueType&)                               \
    {                                                                                                        \
        return QDXCommandsNamespace::StrongTypeClass::GetInstance();                                         \
    }
