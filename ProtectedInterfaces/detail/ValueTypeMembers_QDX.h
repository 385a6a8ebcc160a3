// ValueTypeMembers_QDX.h - The properties, methods and dump items that a value type definition generates.
#pragma once

#include "../DumpData_QDX.h"
#include "../FunctionRecords_QDX.h"
#include "../MemberAccessors_QDX.h"
#include "../Nullable_QDX.h"
#include "../StrongTypeMethod_QDX.h"
#include "../StrongTypeOf_QDX.h"
#include "../StrongTypeProperty_QDX.h"
#include "../StrongTypeSingleton_QDX.h"
#include "../WeakValue_QDX.h"
#include "ValueTypeSupport_QDX.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

namespace QDXCommandsNamespace
{

template <class T> class ValueMaker;

namespace Detail
{

/// A member as the strong type registers it: a property or a method.
struct BuiltValueMember
{
    StrongTypePropertyBase property;
    StrongTypeMethod method;
    bool isMethod = false;
};

/// A member as a value type definition keeps it until the strong type is made.
template <class T> struct ValueMember
{
    std::string name;
    std::wstring description;
    BuiltValueMember (*build)(const ValueMember& member, const std::string& typeName);
    /// Null for a method.
    void (*dumpInto)(DumpData& data, const std::string& name, const T& value);
    /// Null for a member that the maker cannot set.
    void (*addArgument)(ValueMaker<T>& maker, const ValueMember& member);
};

template <class V> struct IsNullable : std::false_type
{
};
template <class U> struct IsNullable<Nullable<U>> : std::true_type
{
    using Underlying = U;
};

/// Reads a property of a T through a data member, a const member function without arguments or a
/// function of a const T&, and writes it through the data member or a setter.
template <class T, auto Getter, auto Setter> struct ValueAccess
{
    static_assert(std::is_invocable<decltype(Getter), const T&>::value,
                  "A property is read through a data member of the value type, a const member function "
                  "without arguments, or a function that takes the value by const reference.");
    using Value = std::decay_t<std::invoke_result_t<decltype(Getter), const T&>>;
    static constexpr bool isWritable = !std::is_same<decltype(Setter), std::nullptr_t>::value;
    static_assert(!isWritable || std::is_member_object_pointer<decltype(Setter)>::value ||
                      std::is_invocable<decltype(Setter), T&, const Value&>::value,
                  "A writable property is written through its data member, or through a setter that "
                  "takes the value that the getter returns.");

    static Value Read(const T& object) { return std::invoke(Getter, object); }
    static void Write(T& object, const Value& value)
    {
        if constexpr (std::is_member_object_pointer<decltype(Setter)>::value)
        {
            object.*Setter = value;
        }
        else
        {
            std::invoke(Setter, object, value);
        }
    }
};

/// One property of a defined value type. The exported getter is V (*)(const T*) for a property whose
/// strong type travels by value and V* (*)(const T*), a new copy the caller owns, for the others; the
/// exported setter is void (*)(T*, V) or void (*)(T*, const V&), and null for a read-only property.
template <class T, auto Getter, auto Setter> class ValueProperty final : public StrongTypePropertyImplBase
{
    using Access = ValueAccess<T, Getter, Setter>;
    using Value = typename Access::Value;
    using Strong = DeducedStrongTypeT<Value>;

public:
    ValueProperty(const std::string& name, const std::wstring& description, const std::string& ownerName)
        : StrongTypePropertyImplBase(name, description), _ownerName(ownerName)
    {
    }

private:
    // The script binding hands the value over unchecked; null is reported, never followed.
    template <class Object> static Object& Checked(Object* object, const char* functionName)
    {
        if (object == nullptr)
        {
            ThrowNullPointerIn(functionName);
        }
        return *object;
    }
    static Value GetByValue(const T* object)
    {
        return CallForScriptBinding([&] { return Access::Read(Checked(object, "GetByValue")); });
    }
    static Value* GetCopy(const T* object)
    {
        return CallForScriptBinding([&] { return new Value(Access::Read(Checked(object, "GetCopy"))); });
    }
    static void SetObject(T* object, const Value& value)
    {
        CallForScriptBinding([&] { Access::Write(Checked(object, "SetObject"), value); });
    }
    static void SetByValue(T* object, Value value) { SetObject(object, value); }

    bool SetFromImpl(void* object, const std::shared_ptr<const WeakValue>& value) const override
    {
        if constexpr (Access::isWritable)
        {
            Value converted{};
            if (object == nullptr || !value || !Strong::Extract(*value, converted))
            {
                return false;
            }
            Access::Write(*static_cast<T*>(object), converted);
            return true;
        }
        else
        {
            ThrowReadOnlyProperty(GetName(), _ownerName);
        }
    }
    void GetIntoImpl(const void* object, std::shared_ptr<WeakValue>& value) const override
    {
        if (object != nullptr)
        {
            value = Strong::CreateWeakValue(Access::Read(*static_cast<const T*>(object)));
        }
    }
    QDXFunctionPointer GetGetterFunctionPointerImpl() const override
    {
        return IsESPrimitive<Strong>() ? reinterpret_cast<QDXFunctionPointer>(&GetByValue)
                                       : reinterpret_cast<QDXFunctionPointer>(&GetCopy);
    }
    QDXFunctionPointer GetSetterFunctionPointerImpl() const override
    {
        if constexpr (Access::isWritable)
        {
            return IsESPrimitive<Strong>() ? reinterpret_cast<QDXFunctionPointer>(&SetByValue)
                                           : reinterpret_cast<QDXFunctionPointer>(&SetObject);
        }
        return nullptr;
    }
    std::string GetTypeNameImpl() const override { return Strong::GetName(); }

    std::string _ownerName;
};

/// Adds one entry for a value to a dump: the plain types as their own items, an absent Nullable as
/// "null", and any other value as its strong type's dump.
template <class V> void AddDumpItem(DumpData& data, const std::string& name, const V& value)
{
    if constexpr (std::is_same<V, bool>::value)
    {
        data.AddBoolItem(name, value);
    }
    else if constexpr (std::is_same<V, int>::value)
    {
        data.AddIntItem(name, value);
    }
    else if constexpr (std::is_same<V, double>::value)
    {
        data.AddDoubleItem(name, value);
    }
    else if constexpr (std::is_same<V, std::wstring>::value)
    {
        data.AddWStringItem(name, value);
    }
    else if constexpr (IsNullable<V>::value)
    {
        typename IsNullable<V>::Underlying present{};
        if (value.GetValue(present))
        {
            AddDumpItem(data, name, present);
        }
        else
        {
            data.AddItem(DeducedStrongTypeT<V>::GetName(), name, std::wstring(L"null"));
        }
    }
    else
    {
        using Strong = DeducedStrongTypeT<V>;
        data.AddItem(Strong::GetName(), name, Strong::GetInstance().GetDumpData(value));
    }
}

template <class T, auto Getter, auto Setter>
void DumpProperty(DumpData& data, const std::string& name, const T& object)
{
    AddDumpItem(data, name, ValueAccess<T, Getter, Setter>::Read(object));
}

/// The function of a method: called with the value, through a member function or a function of a T&.
template <class T, auto Function> void CallMethod(T* object)
{
    static_assert(std::is_invocable<decltype(Function), T&>::value,
                  "A method is a member function without arguments or a function that takes the value.");
    std::invoke(Function, *object);
}

} // namespace Detail
} // namespace QDXCommandsNamespace
