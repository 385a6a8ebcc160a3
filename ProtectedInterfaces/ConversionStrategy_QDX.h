// ConversionStrategy_QDX.h - Strategies that let a value of one strong type stand in for another.
#pragma once

#include "Nullable_QDX.h"
#include "QDXExport_QDX.h"
#include "detail/LibraryValueTypes_QDX.h"

#include <cstdint>
#include <string>

class WeakValue;

/// Names the two types of a conversion and hands the script binding its conversion functions.
class QDX_API ConversionStrategyBase
{
public:
    ConversionStrategyBase(const ConversionStrategyBase&) = default;
    ConversionStrategyBase& operator=(const ConversionStrategyBase&) = default;
    virtual ~ConversionStrategyBase();

    /// The type converted to; flag carries a meaning of the concrete strategy's own.
    const std::string& GetToTypeName(bool& flag) const { return GetToTypeNameImpl(flag); }
    const std::string& GetFromTypeName() const { return GetFromTypeNameImpl(); }
    /// For values that travel by value.
    void* GetConversionFunctionPointerPrimitive() const
    {
        return GetConversionFunctionPointerPrimitiveImpl();
    }
    /// For values that travel by pointer.
    void* GetConversionFunctionPointerNonPrimitive() const
    {
        return GetConversionFunctionPointerNonPrimitiveImpl();
    }

protected:
    ConversionStrategyBase() = default;

private:
    virtual const std::string& GetToTypeNameImpl(bool& flag) const = 0;
    virtual const std::string& GetFromTypeNameImpl() const = 0;
    virtual void* GetConversionFunctionPointerPrimitiveImpl() const = 0;
    virtual void* GetConversionFunctionPointerNonPrimitiveImpl() const = 0;
};

/// A strategy that produces a T from a weak value of another type; a strong type asks its strategies
/// when a weak value does not carry its own name.
template <class T> class ConversionStrategy : public ConversionStrategyBase
{
public:
    /// True when the value was converted into to; false leaves the decision to the next strategy.
    QDX_INLINE_API bool Convert(const WeakValue& from, T& to) const { return ConvertImpl(from, to); }

private:
    virtual bool ConvertImpl(const WeakValue& from, T& to) const = 0;
};

#define QDX_DECLARE_CONVERSION_STRATEGY(T) extern template class QDX_API ConversionStrategy<T>;
QDX_FOR_EACH_LIBRARY_VALUE_TYPE(QDX_DECLARE_CONVERSION_STRATEGY)
#undef QDX_DECLARE_CONVERSION_STRATEGY
