// StrongType_QDX.h - The templates that give a native value type its strong type.
#pragma once

#include "ConversionStrategy_QDX.h"
#include "DumpData_QDX.h"
#include "DumpResult_QDX.h"
#include "Nullable_QDX.h"
#include "QDXExport_QDX.h"
#include "StrongTypeBase_QDX.h"
#include "WeakValue_QDX.h"
#include "detail/LibraryValueTypes_QDX.h"
#include "detail/StrongTypeMemberSet_QDX.h"
#include "detail/StrongTypeSupport_QDX.h"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace QDXCommandsNamespace
{

template <class T> class StrongNullableType;

/// The strong type of one native value type T: copies, deletes, reads, wraps and dumps a T, runs
/// methods on one, and keeps the conversion strategies that produce a T from other types' values.
/// T must be default-constructible and copyable.
///
/// A concrete type supplies the size, the value that the script's undefined value yields, its
/// script-binding records and flags; most derive from StrongStandardType<T>, which adds the
/// description and the members:
///
///     class Vec2Type : public StrongStandardType<Vec2>
///     {
///     public:
///         Vec2Type() : StrongStandardType<Vec2>("Vec2", L"A point in the plane.") {}
///     private:
///         std::uint64_t SizeOfImpl() const override { return sizeof(Vec2); }
///         bool GetFromUndefinedImpl(Vec2& value) const override { value = Vec2(); return true; }
///     };
///
/// The standard types of StandardTypes_QDX.h also give every type its singleton and the static
/// functions that the script binding calls; StrongTypeSingleton_QDX.h offers that pattern to modules.
template <class T> class StrongType : public StrongTypeBase
{
    static_assert(std::is_default_constructible<T>::value,
                  "The value type of a strong type must be default-constructible.");
    static_assert(std::is_copy_constructible<T>::value && std::is_copy_assignable<T>::value,
                  "The value type of a strong type must be copyable.");

public:
    using ValueType = T;
    /// Reads one element of a native vector, by value, for the script binding.
    using PrimitiveElementFunction = T (*)(std::vector<T>*, int);
    /// Reads one element of a native vector into a new heap value that the caller owns.
    using NonPrimitiveElementFunction = T* (*)(std::vector<T>*, int);

    QDX_INLINE_API explicit StrongType(const std::string& name) : StrongTypeBase(name) {}

    /// The undefined value, then a direct read, then the conversion strategies in order.
    QDX_INLINE_API bool Extract(const WeakValue& value, T& out) const { return ExtractBase(value, out); }
    QDX_INLINE_API bool IsNull(const T& value) const { return IsNullImpl(value); }
    /// Deletes a heap value; null is ignored.
    QDX_INLINE_API void DestructObject(T* object) const { DestructObjectImpl(object); }
    QDX_INLINE_API DumpResult Dump(const T& value, const std::string& name) const
    {
        return DumpResult(GetName(), name, GetDumpData(value));
    }
    QDX_INLINE_API DumpData GetDumpData(const T& value) const { return GetDumpDataImpl(value); }

    /// Null until the concrete type sets them.
    QDX_INLINE_API PrimitiveElementFunction GetGetPrimitiveElementFromSTDVectorFunction() const
    {
        return _primitiveElement;
    }
    QDX_INLINE_API NonPrimitiveElementFunction GetGetNonPrimitiveElementFromSTDVectorFunction() const
    {
        return _nonPrimitiveElement;
    }

    /// Takes ownership. Strategies are configuration of the type rather than state of a value, so they
    /// can be added to the shared standard types, which are reached as constants.
    void AddConversionStrategy(std::unique_ptr<const ConversionStrategy<T>> strategy) const;

protected:
    QDX_INLINE_API void SetGetPrimitiveElementFromSTDVectorFunction(PrimitiveElementFunction function)
    {
        _primitiveElement = function;
    }
    QDX_INLINE_API void SetGetNonPrimitiveElementFromSTDVectorFunction(NonPrimitiveElementFunction function)
    {
        _nonPrimitiveElement = function;
    }

    bool ExtractBase(const WeakValue& value, T& out) const;
    QDX_INLINE_API bool GetBase(const WeakValue& value, T& out) const { return GetImpl(value, out); }
    QDX_INLINE_API bool GetFromUndefinedBase(T& out) const { return GetFromUndefinedImpl(out); }
    /// Reads a value of this type's name (or a one-element vector of one); false for a null pointer.
    bool GetImplBaseAlgorithm(const WeakValue& value, T& out) const;
    QDX_INLINE_API std::shared_ptr<WeakValue> CreateWeakValueBase(const T& value) const
    {
        return CreateWeakValueImpl(value);
    }

    /// A new owning weak value of the root name holding a heap copy.
    virtual std::shared_ptr<WeakValue> CreateWeakValueImpl(const T& value) const;
    QDX_INLINE_API virtual bool GetImpl(const WeakValue& value, T& out) const
    {
        return GetImplBaseAlgorithm(value, out);
    }

private:
    /// False when the type cannot be made from the script's undefined value.
    virtual bool GetFromUndefinedImpl(T& out) const = 0;

protected:
    QDX_INLINE_API virtual bool IsNullImpl(const T& /*value*/) const { return false; }

private:
    /// The nested entries of a value's dump; none by default.
    QDX_INLINE_API virtual DumpData GetDumpDataImpl(const T& /*value*/) const { return DumpData(); }
    QDX_INLINE_API virtual void DestructObjectImpl(T* object) const { delete object; }

    void DeleteImpl(void*& data) const override;
    void* DuplicateImpl(void* data) const override;
    std::wstring DumpUsingWeakValueImpl(std::shared_ptr<WeakValue>& value) const override;
    std::shared_ptr<WeakValue>
    RunMethodImpl(void* data, const std::string& methodName,
                  const std::vector<std::shared_ptr<WeakValue>>& arguments) const override;

    QDX_INLINE_API const std::vector<std::unique_ptr<const ConversionStrategy<T>>>&
    GetConversionStrategies() const
    {
        return _conversionStrategies;
    }

    // The nullable type of T wraps its present values through this type.
    template <class U> friend class StrongNullableType;

    NonPrimitiveElementFunction _nonPrimitiveElement = nullptr;
    PrimitiveElementFunction _primitiveElement = nullptr;
    mutable std::vector<std::unique_ptr<const ConversionStrategy<T>>> _conversionStrategies;
};

/// A strong type with a description and members: properties, methods and their non-primitive
/// variants, whose names are unique across all four.
template <class T> class StrongStandardType : public StrongType<T>
{
public:
    QDX_INLINE_API StrongStandardType(const std::string& name, const std::wstring& description)
        : StrongType<T>(name), _description(description)
    {
    }

    QDX_INLINE_API void Register(const StrongTypeMethod& method) { _members.Register(method); }
    QDX_INLINE_API void Register(const StrongTypePropertyBase& property) { _members.Register(property); }
    /// Owns the member once registered; when this throws the caller keeps it.
    QDX_INLINE_API void Register(StrongNonPrimitiveTypeMethod* method)
    {
        _members.Register(method, *this, Detail::IsStdVector<T>::value);
    }
    QDX_INLINE_API void Register(StrongNonPrimitiveTypePropertyBase* property)
    {
        _members.Register(property, *this, Detail::IsStdVector<T>::value);
    }

    QDX_INLINE_API const StrongTypePropertyManager& GetPropertyManager() const
    {
        return _members.GetPropertyManager();
    }

private:
    QDX_INLINE_API const StrongTypeNonPrimitivePropertyManager& GetNonPrimitivePropertyManager() const
    {
        return _members.GetNonPrimitivePropertyManager();
    }
    QDX_INLINE_API const StrongTypeNonPrimitiveMethodManager& GetNonPrimitiveMethodManager() const
    {
        return _members.GetNonPrimitiveMethodManager();
    }

    QDX_INLINE_API std::wstring GetDescriptionImpl() const override { return _description; }
    QDX_INLINE_API const StrongTypePropertyManager* GetPropertyManagerPointerImpl() const override
    {
        return &_members.GetPropertyManager();
    }
    QDX_INLINE_API const StrongTypeNonPrimitivePropertyManager*
    GetNonPrimitivePropertyManagerPointerImpl() const override
    {
        return &GetNonPrimitivePropertyManager();
    }
    QDX_INLINE_API const StrongTypeNonPrimitiveMethodManager*
    GetStrongTypeNonPrimitiveMethodManagerPointerImpl() const override
    {
        return &GetNonPrimitiveMethodManager();
    }
    QDX_INLINE_API const StrongTypeMethodManager& GetMethodManagerImpl() const override
    {
        return _members.GetMethodManager();
    }
    QDX_INLINE_API void
    RegisterPropertiesWithImpl(const IPropertyRegisterHelper& helper,
                               const std::shared_ptr<const WeakValue>& /*value*/) const override
    {
        _members.RegisterPropertiesWith(helper);
    }
    QDX_INLINE_API void
    GetPropertyNamesAndDescriptionImpl(const std::shared_ptr<const WeakValue>& /*value*/,
                                       std::vector<std::string>& names,
                                       std::vector<std::wstring>& descriptions) const override
    {
        _members.GetPropertyNamesAndDescription(names, descriptions);
    }
    QDX_INLINE_API StrongTypePropertyBase GetStrongTypePropertyImpl(const std::string& propertyName,
                                                                    const void* /*data*/) const override
    {
        return _members.GetPropertyManager().Get(propertyName);
    }

    std::wstring _description;
    StrongTypeMemberSet _members;
};

/// The strong type of Nullable<T>, built on the strong type of T: a present value travels as a weak
/// value of T's type, an absent one as the null weak value, and undefined reads back as absent.
template <class T> class StrongNullableType : public StrongStandardType<Nullable<T>>
{
public:
    /// Named "Nullable" + the underlying type's name; the underlying type must outlive this one.
    QDX_INLINE_API StrongNullableType(const StrongType<T>& underlying, const std::wstring& description)
        : StrongStandardType<Nullable<T>>(WeakValue::GetNullableName() + underlying.GetName(), description),
          _underlying(underlying)
    {
    }

protected:
    QDX_INLINE_API std::shared_ptr<WeakValue> CreateWeakValueImpl(const Nullable<T>& value) const override
    {
        T present{};
        return value.GetValue(present) ? _underlying.CreateWeakValueBase(present)
                                       : WeakValue::CreateNullWeakValue();
    }
    /// Reads through the underlying type, with its undefined rule and its strategies.
    QDX_INLINE_API bool GetImpl(const WeakValue& value, Nullable<T>& out) const override
    {
        T present{};
        if (!_underlying.Extract(value, present))
        {
            return false;
        }
        out = present;
        return true;
    }
    QDX_INLINE_API bool IsNullImpl(const Nullable<T>& value) const override { return !value.HasValue(); }

    QDX_INLINE_API const StrongType<T>& GetUnderlyingType() const { return _underlying; }

private:
    QDX_INLINE_API std::string GetDocNameImpl(bool nested) const override
    {
        std::string name = _underlying.GetDocName(true) + " or null";
        this->AddNameNesting(name, nested);
        return name;
    }

    const StrongType<T>& _underlying;
};

template <class T>
void StrongType<T>::AddConversionStrategy(std::unique_ptr<const ConversionStrategy<T>> strategy) const
{
    if (!strategy)
    {
        Detail::ThrowNullConversionStrategy();
    }
    _conversionStrategies.push_back(std::move(strategy));
}

template <class T> bool StrongType<T>::ExtractBase(const WeakValue& value, T& out) const
{
    if (value.HasNoType())
    {
        return GetFromUndefinedBase(out);
    }
    if (GetBase(value, out))
    {
        return true;
    }
    for (const auto& strategy : GetConversionStrategies())
    {
        if (strategy->Convert(value, out))
        {
            return true;
        }
    }
    return false;
}

template <class T> bool StrongType<T>::GetImplBaseAlgorithm(const WeakValue& value, T& out) const
{
    // A value of this very name, the common case, is read without the vector rule's call.
    void* data = value.GetData();
    if (value.GetRootName() != GetName() && !value.GetData(GetName(), data))
    {
        return false;
    }
    if (data == nullptr)
    {
        Detail::CheckDataToRead(data);
        return false;
    }
    out = *static_cast<const T*>(data);
    return true;
}

namespace Detail
{
// A result of a small plain type travels inside its WeakValue: one allocation instead of two.
template <class T>
constexpr bool TravelsInline = std::is_trivially_copyable<T>::value && sizeof(T) <= WeakValue::InlineCapacity
                               && alignof(T) <= 8;

template <class T> void* HeapCopy(const void* value)
{
    return new T(*static_cast<const T*>(value));
}

/// How a value that travels inline is kept in its WeakValue.
template <class T> WeakValue::InlineCopy InlineCopyOf(const T& value)
{
    return WeakValue::InlineCopy{&value, sizeof(T), &HeapCopy<T>};
}

/// True when the strong type S declares that its weak values are the ones StrongType<T> makes and reads
/// (it overrides neither CreateWeakValueImpl nor GetImpl), so that a copy of one may live on the stack
/// and a value of its own name may be read without extraction.
template <class S, class = void> struct HasPlainWeakValues : std::false_type
{
};
template <class S>
struct HasPlainWeakValues<S, std::void_t<decltype(S::CreatesPlainWeakValues)>>
    : std::bool_constant<S::CreatesPlainWeakValues>
{
};
} // namespace Detail

template <class T> std::shared_ptr<WeakValue> StrongType<T>::CreateWeakValueImpl(const T& value) const
{
    if constexpr (Detail::TravelsInline<T>)
    {
        return std::make_shared<WeakValue>(Detail::InlineCopyOf(value), GetRootName());
    }
    std::unique_ptr<T> copy(new T(value));
    void* data = copy.get();
    // The registry maps this type's own name to it; a type with another root name is found by name.
    std::shared_ptr<WeakValue> wrapped = &GetRootName() == &GetName()
                                             ? std::make_shared<WeakValue>(data, GetRootName(), *this)
                                             : std::make_shared<WeakValue>(data, GetRootName(), true);
    static_cast<void>(copy.release()); // the weak value owns the copy now
    return wrapped;
}

template <class T> void StrongType<T>::DeleteImpl(void*& data) const
{
    Detail::CheckDataToDelete(data);
    if (data != nullptr)
    {
        delete static_cast<T*>(data);
        data = nullptr;
    }
}

template <class T> void* StrongType<T>::DuplicateImpl(void* data) const
{
    Detail::CheckDataToRead(data);
    return data == nullptr ? nullptr : new T(*static_cast<const T*>(data));
}

template <class T> std::wstring StrongType<T>::DumpUsingWeakValueImpl(std::shared_ptr<WeakValue>& value) const
{
    T extracted{};
    if (!value || !Extract(*value, extracted))
    {
        Detail::ThrowCannotExtractForDump();
    }
    return Dump(extracted, std::string()).GetDumpString();
}

template <class T>
std::shared_ptr<WeakValue>
StrongType<T>::RunMethodImpl(void* data, const std::string& methodName,
                             const std::vector<std::shared_ptr<WeakValue>>& /*arguments*/) const
{
    const StrongTypeMethod method = this->GetMethodManager().Get(methodName);
    WeakValue view(data, GetName(), false);
    T extracted{};
    if (!Extract(view, extracted))
    {
        Detail::ThrowCannotExtractForMethod();
    }
    if (method.GetFunction() == nullptr)
    {
        Detail::ThrowMethodWithoutFunction(methodName);
    }
    // The method works on a copy: what it changes does not reach the data.
    reinterpret_cast<void (*)(T*)>(method.GetFunction())(&extracted);
    return WeakValue::CreateNullWeakValue();
}

#define QDX_DECLARE_STRONG_TYPE_TEMPLATES(T)                                                                 \
    extern template class QDX_API StrongType<T>;                                                             \
    extern template class QDX_API StrongStandardType<T>;
QDX_FOR_EACH_LIBRARY_VALUE_TYPE(QDX_DECLARE_STRONG_TYPE_TEMPLATES)
#undef QDX_DECLARE_STRONG_TYPE_TEMPLATES

#define QDX_DECLARE_NULLABLE_TYPE_TEMPLATE(T) extern template class QDX_API StrongNullableType<T>;
QDX_FOR_EACH_NULLABLE_UNDERLYING_TYPE(QDX_DECLARE_NULLABLE_TYPE_TEMPLATE)
#undef QDX_DECLARE_NULLABLE_TYPE_TEMPLATE

} // namespace QDXCommandsNamespace
