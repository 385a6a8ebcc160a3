// StrongTypeSingleton_QDX.h - The pattern of the shared strong types: singleton, static functions, records.
#pragma once

#include "FunctionRecords_QDX.h"
#include "Nullable_QDX.h"
#include "StrongType_QDX.h"
#include "WeakValue_QDX.h"
#include "detail/StrongTypeSupport_QDX.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace QDXCommandsNamespace
{

/// Gives a strong type one shared instance, created by the first GetInstance(), and the static
/// functions that the script binding reaches through the type's records. Derived states its constants
/// and keeps the instance:
///
///     class Vec2Type final : public StrongTypeSingleton<Vec2Type, Vec2>
///     {
///     public:
///         static constexpr bool IsESPrimitiveType = false; // values travel by pointer
///         static constexpr const char* ClassWord = "Vec2"; // named in messages as "Vec2Type"
///     private:
///         friend StrongTypeSingleton<Vec2Type, Vec2>;
///         Vec2Type() : StrongTypeSingleton("Vec2", L"A point in the plane.") {}
///         bool GetFromUndefinedImpl(Vec2& value) const override { value = Vec2(); return true; }
///         static std::shared_ptr<Vec2Type> _instance; // defined in one .cpp
///     };
///
/// Base is the strong-type template the type builds on; its constructor receives the arguments of
/// this one. The functions described as wrapped turn standard exceptions into std::runtime_error with
/// the text cut to 2010 characters and pass host error pointers unchanged.
template <class Derived, class T, class Base = StrongStandardType<T>> class StrongTypeSingleton : public Base
{
public:
    /// The shared instance. On its creation the element function of the type's kind must be set.
    static const Derived& GetInstance();
    QDX_INLINE_API static const std::string& GetName() { return GetInstance().StrongTypeBase::GetName(); }

    /// Reads only a value of this type's name (or a one-element vector of one): no undefined rule, no
    /// conversions.
    QDX_INLINE_API static bool Get(const WeakValue& value, T& out)
    {
        return GetInstance().GetBase(value, out);
    }
    /// The undefined rule, a direct read, then the conversion strategies.
    QDX_INLINE_API static bool Extract(const WeakValue& value, T& out)
    {
        return GetInstance().ExtractBase(value, out);
    }
    /// A new owning weak value of the type's root name.
    QDX_INLINE_API static std::shared_ptr<WeakValue> CreateWeakValue(const T& value)
    {
        if constexpr (Detail::TravelsInline<T> && Detail::HasPlainWeakValues<Derived>::value)
        {
            // The weak value the type's own CreateWeakValueImpl makes, without the virtual call.
            return std::make_shared<WeakValue>(Detail::InlineCopyOf(value), GetInstance().GetRootName());
        }
        else
        {
            return GetInstance().CreateWeakValueBase(value);
        }
    }
    QDX_INLINE_API static T* GetNullPointer() { return nullptr; }
    QDX_INLINE_API static bool CanGetFromUndefined()
    {
        T scratch{};
        return GetInstance().GetFromUndefinedBase(scratch);
    }

    /// Wrapped; the value that the script's undefined value yields.
    QDX_INLINE_API static T GetFromUndefinedPrimitive()
    {
        return CallForScriptBinding([] { return FromUndefined(); });
    }
    /// Wrapped; the same as a new heap value that the caller owns.
    QDX_INLINE_API static T* GetFromUndefinedNonPrimitive()
    {
        return CallForScriptBinding([] { return new T(FromUndefined()); });
    }
    /// Wrapped.
    QDX_INLINE_API static bool IsNullPrimitive(T value)
    {
        return CallForScriptBinding([&] { return GetInstance().IsNull(value); });
    }
    /// Wrapped.
    QDX_INLINE_API static bool IsNullNonPrimitive(const T& value)
    {
        return CallForScriptBinding([&] { return GetInstance().IsNull(value); });
    }
    /// Wrapped; the dump text as a new heap string that the caller owns.
    QDX_INLINE_API static std::wstring* DumpESPrimitive(T value)
    {
        return CallForScriptBinding([&] { return DumpToHeap(value); });
    }
    /// Wrapped; the dump text as a new heap string that the caller owns.
    QDX_INLINE_API static std::wstring* DumpESNonPrimitive(const T& value)
    {
        return CallForScriptBinding([&] { return DumpToHeap(value); });
    }
    /// Wrapped; deletes a heap value, ignoring null.
    QDX_INLINE_API static void DestructorFunction(T* value)
    {
        CallForScriptBinding([&] { GetInstance().DestructObject(value); });
    }

    /// Wrapped; the element at the index, bounds-checked.
    QDX_INLINE_API static T GetPrimitiveElementFromSTDVector(std::vector<T>* vector, int index)
    {
        return CallForScriptBinding([&]() -> T
                                    { return ElementOf(vector, index, "GetPrimitiveElementFromSTDVector"); });
    }
    /// Wrapped; a new heap copy of the element at the index, bounds-checked; the caller owns it.
    QDX_INLINE_API static T* GetNonPrimitiveElementFromSTDVector(std::vector<T>* vector, int index)
    {
        return CallForScriptBinding(
            [&]
            {
                T* copy =
                    new (std::nothrow) T(ElementOf(vector, index, "GetNonPrimitiveElementFromSTDVector"));
                if (copy == nullptr)
                {
                    Detail::ThrowElementNotCopied();
                }
                return copy;
            });
    }

protected:
    template <class... Arguments>
    explicit StrongTypeSingleton(Arguments&&... arguments) : Base(std::forward<Arguments>(arguments)...)
    {
        if constexpr (Derived::IsESPrimitiveType)
        {
            this->SetGetPrimitiveElementFromSTDVectorFunction(&GetPrimitiveElementFromSTDVector);
        }
        else
        {
            this->SetGetNonPrimitiveElementFromSTDVectorFunction(&GetNonPrimitiveElementFromSTDVector);
        }
    }

    template <class Function> static QDXFunctionPointer Erased(Function function)
    {
        return reinterpret_cast<QDXFunctionPointer>(function);
    }
    template <class Function> static QDXDestroyFunctionPointer ErasedDestroy(Function function)
    {
        return reinterpret_cast<QDXDestroyFunctionPointer>(function);
    }

private:
    QDX_INLINE_API static T FromUndefined()
    {
        T value{};
        if (!GetInstance().GetFromUndefinedBase(value))
        {
            Detail::ThrowUndefinedDeclined();
        }
        return value;
    }
    QDX_INLINE_API static std::wstring* DumpToHeap(const T& value)
    {
        return new std::wstring(GetInstance().Dump(value, std::string()).GetDumpString());
    }
    QDX_INLINE_API static decltype(auto) ElementOf(std::vector<T>* vector, int index,
                                                   const char* functionName)
    {
        if (vector == nullptr)
        {
            Detail::ThrowNullPointerIn(functionName);
        }
        // A negative index turns into a huge one, which the bounds check rejects as well.
        return vector->at(static_cast<std::size_t>(index));
    }

    QDX_INLINE_API std::uint64_t SizeOfImpl() const override { return sizeof(T); }
    QDX_INLINE_API bool IsBoundByESImpl() const override { return Derived::IsESPrimitiveType; }
    QDX_INLINE_API bool IsESPrimitiveImpl() const override { return Derived::IsESPrimitiveType; }

    // The records are filled on first request, so a pointer set earlier by other means is kept.
    QDX_INLINE_API const InitializeFromUndefinedFunctionInterface*
    GetInitializeFromUndefinedFunctionInterfaceImpl() const override
    {
        T scratch{};
        if (!this->GetFromUndefinedBase(scratch))
        {
            return nullptr;
        }
        if (_initializeFromUndefinedFunctions.GetGetFromUndefinedFunctionPointer() == nullptr)
        {
            _initializeFromUndefinedFunctions.SetGetFromUndefinedFunctionPointer(
                this->IsESPrimitive() ? Erased(&GetFromUndefinedPrimitive)
                                      : Erased(&GetFromUndefinedNonPrimitive));
        }
        return &_initializeFromUndefinedFunctions;
    }
    QDX_INLINE_API const IsNullFunctionInterface* GetIsNullFunctionInterfaceImpl() const override
    {
        if (_isNullFunctions.GetIsNullFunctionPointer() == nullptr)
        {
            _isNullFunctions.SetIsNullFunctionPointer(this->IsESPrimitive() ? Erased(&IsNullPrimitive)
                                                                            : Erased(&IsNullNonPrimitive));
        }
        return &_isNullFunctions;
    }
    QDX_INLINE_API const StrongTypeFunctionsInterface* GetStrongTypeFunctionsInterfaceImpl() const override
    {
        if (_strongTypeFunctions.GetDumpFunctionPointer() == nullptr)
        {
            const bool primitive = this->IsESPrimitive();
            _strongTypeFunctions.SetDumpFunctionPointer(primitive ? Erased(&DumpESPrimitive)
                                                                  : Erased(&DumpESNonPrimitive));
            _strongTypeFunctions.SetDestructorFunctionPointer(primitive ? nullptr
                                                                        : ErasedDestroy(&DestructorFunction));
        }
        return &_strongTypeFunctions;
    }

    mutable InitializeFromUndefinedFunctionInterface _initializeFromUndefinedFunctions;
    mutable IsNullFunctionInterface _isNullFunctions;
    mutable StrongTypeFunctionsInterface _strongTypeFunctions;
};

template <class Derived, class T, class Base>
const Derived& StrongTypeSingleton<Derived, T, Base>::GetInstance()
{
    static_assert(std::is_base_of<StrongTypeSingleton, Derived>::value,
                  "The first argument of StrongTypeSingleton must be the class that derives from it.");
    if constexpr (Detail::HasPlainWeakValues<Derived>::value)
    {
        // Values of such a type are made and read without the virtual calls, so none may replace them.
        static_assert(
            std::is_same<decltype(&Derived::CreateWeakValueImpl),
                         std::shared_ptr<WeakValue> (StrongType<T>::*)(const T&) const>::value &&
                std::is_same<decltype(&Derived::GetImpl),
                             bool (StrongType<T>::*)(const WeakValue&, T&) const>::value,
            "A type with CreatesPlainWeakValues overrides neither CreateWeakValueImpl nor GetImpl.");
    }
    if (!Derived::_instance)
    {
        Derived::_instance.reset(new Derived());
        // The instance stays even when the check fails; the check is not repeated.
        const Derived& instance = *Derived::_instance;
        const bool primitive = instance.IsESPrimitive();
        const bool elementFunctionSet =
            primitive ? instance.GetGetPrimitiveElementFromSTDVectorFunction() != nullptr
                      : instance.GetGetNonPrimitiveElementFromSTDVectorFunction() != nullptr;
        if (!elementFunctionSet)
        {
            Detail::ThrowMissingElementFunction(Derived::ClassWord, primitive);
        }
    }
    return *Derived::_instance;
}

/// The pattern of the nullable strong types, built on the shared strong type of U: values travel by
/// pointer, undefined reads as an empty Nullable, and a fourth record lets the script binding create,
/// test, read and set Nullable<U> objects. Derived states its class word and keeps the instance.
template <class Derived, class U>
class NullableTypeSingleton : public StrongTypeSingleton<Derived, Nullable<U>, StrongNullableType<U>>
{
    using Singleton = StrongTypeSingleton<Derived, Nullable<U>, StrongNullableType<U>>;

public:
    static constexpr bool IsESPrimitiveType = false;

    /// Wrapped; a new empty Nullable<U> that the caller owns.
    QDX_INLINE_API static void* CreateNullableObject()
    {
        return CallForScriptBinding([]() -> void* { return new Nullable<U>(); });
    }
    /// Wrapped; deletes a Nullable<U>, ignoring null.
    QDX_INLINE_API static void DestructNullableObject(void* object)
    {
        CallForScriptBinding([&] { delete static_cast<Nullable<U>*>(object); });
    }
    /// Wrapped.
    QDX_INLINE_API static bool NullableHasValue(const Nullable<U>* object)
    {
        return CallForScriptBinding([&] { return Checked(object, "NullableHasValue").HasValue(); });
    }
    /// Wrapped; fails for an empty object.
    QDX_INLINE_API static U GetNullableValuePrimitive(const Nullable<U>* object)
    {
        return CallForScriptBinding([&] { return ValueOf(object); });
    }
    /// Wrapped; the value as a new heap object that the caller owns; fails for an empty object.
    QDX_INLINE_API static U* GetNullableValueNonPrimitive(const Nullable<U>* object)
    {
        return CallForScriptBinding([&] { return new U(ValueOf(object)); });
    }
    /// Wrapped; the object has a value afterwards.
    QDX_INLINE_API static void SetNullableValueNonPrimitive(Nullable<U>* object, const U& value)
    {
        CallForScriptBinding([&] { Checked(object, "SetNullableValueNonPrimitive") = value; });
    }
    /// Wrapped.
    QDX_INLINE_API static void SetNullableValuePrimitive(Nullable<U>* object, U value)
    {
        SetNullableValueNonPrimitive(object, value);
    }

protected:
    QDX_INLINE_API NullableTypeSingleton(const StrongType<U>& underlying, const std::wstring& description)
        : Singleton(underlying, description)
    {
    }

private:
    template <class Object> static Object& Checked(Object* object, const char* functionName)
    {
        if (object == nullptr)
        {
            Detail::ThrowNullPointerIn(functionName);
        }
        return *object;
    }
    QDX_INLINE_API static U ValueOf(const Nullable<U>* object)
    {
        U value{};
        if (!Checked(object, "GetNullableValuePrimitive").GetValue(value))
        {
            Detail::ThrowNullableWithoutValue();
        }
        return value;
    }

    QDX_INLINE_API bool GetFromUndefinedImpl(Nullable<U>& value) const override
    {
        value = Nullable<U>();
        return true;
    }

    QDX_INLINE_API const NullableMethodsInterface* GetNullableMethodsInterfaceImpl() const override
    {
        if (_nullableMethods.GetSetValueFunctionPointer() == nullptr)
        {
            const StrongType<U>& underlying = this->GetUnderlyingType();
            const bool primitive = underlying.IsESPrimitive();
            _nullableMethods.SetUnderlyingTypeName(underlying.GetName());
            _nullableMethods.SetHasValueFunctionPointer(Singleton::Erased(&NullableHasValue));
            _nullableMethods.SetCreateNullableObjectFunctionPointer(Singleton::Erased(&CreateNullableObject));
            _nullableMethods.SetDestructNullableObjectFunctionPointer(&DestructNullableObject);
            _nullableMethods.SetSetValueFunctionPointer(
                primitive ? Singleton::Erased(&SetNullableValuePrimitive)
                          : Singleton::Erased(&SetNullableValueNonPrimitive));
            _nullableMethods.SetGetValueFunctionPointer(
                primitive ? Singleton::Erased(&GetNullableValuePrimitive)
                          : Singleton::Erased(&GetNullableValueNonPrimitive));
            _nullableMethods.SetNullableElementIsESPrimitive(primitive);
        }
        return &_nullableMethods;
    }

    mutable NullableMethodsInterface _nullableMethods;
};

} // namespace QDXCommandsNamespace
