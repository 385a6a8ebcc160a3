// StandardTypes_QDX.h - The strong types of bool, int, double, wide strings and pointer-sized integers.
#pragma once

#include "QDXExport_QDX.h"
#include "StrongTypeSingleton_QDX.h"
#include "WeakValue_QDX.h"

#include <cstdint>
#include <memory>
#include <string>

namespace QDXCommandsNamespace
{

class BoolType;
class IntType;
class DoubleType;
class WStringType;
class UIntPtrType;

extern template class QDX_API StrongTypeSingleton<BoolType, bool>;
extern template class QDX_API StrongTypeSingleton<IntType, int>;
extern template class QDX_API StrongTypeSingleton<DoubleType, double>;
extern template class QDX_API StrongTypeSingleton<WStringType, std::wstring>;
extern template class QDX_API StrongTypeSingleton<UIntPtrType, std::uint64_t>;

/// "bool"; undefined reads as false.
class QDX_API BoolType final : public StrongTypeSingleton<BoolType, bool>
{
public:
    static constexpr bool IsESPrimitiveType = true;
    static constexpr const char* ClassWord = "Bool";
    static constexpr bool CreatesPlainWeakValues = true;

private:
    friend StrongTypeSingleton<BoolType, bool>;
    BoolType();
    bool GetFromUndefinedImpl(bool& value) const override;
    static std::shared_ptr<BoolType> _instance;
};

/// "int"; undefined reads as 0.
class QDX_API IntType final : public StrongTypeSingleton<IntType, int>
{
public:
    static constexpr bool IsESPrimitiveType = true;
    static constexpr const char* ClassWord = "Int";
    static constexpr bool CreatesPlainWeakValues = true;

private:
    friend StrongTypeSingleton<IntType, int>;
    IntType();
    bool GetFromUndefinedImpl(int& value) const override;
    static std::shared_ptr<IntType> _instance;
};

/// "double"; undefined reads as 0.0.
class QDX_API DoubleType final : public StrongTypeSingleton<DoubleType, double>
{
public:
    static constexpr bool IsESPrimitiveType = true;
    static constexpr const char* ClassWord = "Double";
    static constexpr bool CreatesPlainWeakValues = true;

private:
    friend StrongTypeSingleton<DoubleType, double>;
    DoubleType();
    bool GetFromUndefinedImpl(double& value) const override;
    static std::shared_ptr<DoubleType> _instance;
};

/// "WString"; values travel by pointer; undefined reads as the empty string.
class QDX_API WStringType final : public StrongTypeSingleton<WStringType, std::wstring>
{
public:
    static constexpr bool IsESPrimitiveType = false;
    static constexpr const char* ClassWord = "WString";

private:
    friend StrongTypeSingleton<WStringType, std::wstring>;
    WStringType();
    bool GetFromUndefinedImpl(std::wstring& value) const override;
    static std::shared_ptr<WStringType> _instance;
};

/// "uintptr_t"; values travel by pointer; undefined reads as 0. Dumps show the value as an address.
class QDX_API UIntPtrType final : public StrongTypeSingleton<UIntPtrType, std::uint64_t>
{
public:
    static constexpr bool IsESPrimitiveType = false;
    static constexpr const char* ClassWord = "UIntPtr";
    static constexpr bool CreatesPlainWeakValues = true;

private:
    friend StrongTypeSingleton<UIntPtrType, std::uint64_t>;
    UIntPtrType();
    bool GetFromUndefinedImpl(std::uint64_t& value) const override;
    DumpData GetDumpDataImpl(const std::uint64_t& value) const override;
    static std::shared_ptr<UIntPtrType> _instance;
};

} // namespace QDXCommandsNamespace

// The strong type of a value found by overload, for templates that hold only the value type.

QDX_API std::shared_ptr<WeakValue> CreateWeakValue(const bool& value);
QDX_API std::shared_ptr<WeakValue> CreateWeakValue(const int& value);
QDX_API std::shared_ptr<WeakValue> CreateWeakValue(const double& value);
QDX_API std::shared_ptr<WeakValue> CreateWeakValue(const std::wstring& value);
QDX_API std::shared_ptr<WeakValue> CreateWeakValue(const std::uint64_t& value);
/// A literal would otherwise become a "bool" through the pointer-to-bool conversion.
std::shared_ptr<WeakValue> CreateWeakValue(const wchar_t* value) = delete;
std::shared_ptr<WeakValue> CreateWeakValue(const char* value) = delete;

QDX_API bool Extract(const WeakValue& weakValue, bool& value);
QDX_API bool Extract(const WeakValue& weakValue, int& value);
QDX_API bool Extract(const WeakValue& weakValue, double& value);
QDX_API bool Extract(const WeakValue& weakValue, std::wstring& value);
QDX_API bool Extract(const WeakValue& weakValue, std::uint64_t& value);

/// The argument only selects the overload.
QDX_API const QDXCommandsNamespace::BoolType& GetInstance(const bool& value);
QDX_API const QDXCommandsNamespace::IntType& GetInstance(const int& value);
QDX_API const QDXCommandsNamespace::DoubleType& GetInstance(const double& value);
QDX_API const QDXCommandsNamespace::WStringType& GetInstance(const std::wstring& value);
QDX_API const QDXCommandsNamespace::UIntPtrType& GetInstance(const std::uint64_t& value);
