// WeakValue_QDX.h - Type-erased values that cross into the script world.
#pragma once

#include "QDXExport_QDX.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

namespace QDXCommandsNamespace
{
class StrongTypeBase;
}

/// An untyped pointer to a native value, the name of the strong type that says what it points to, and
/// whether destroying the WeakValue destroys the value. Always created on the heap and shared as
/// std::shared_ptr<WeakValue>.
///
/// Two type names are markers: the empty name (no type; the script's undefined value) and "VectorOf"
/// (the data is a heap std::vector<std::shared_ptr<WeakValue>>).
class QDX_API WeakValue
{
public:
    /// With ownsData true the caller's pointer is set to null: the value now belongs to the WeakValue.
    WeakValue(void*& data, const std::string& typeName, bool ownsData);
    /// Never throws: a value whose type cannot free it stays allocated.
    ~WeakValue();

    /// A small value kept inside the WeakValue itself, so that the value and the WeakValue are one
    /// allocation. It is owned; ReleaseData hands out a heap copy made by the given function.
    struct InlineCopy
    {
        const void* value;
        std::size_t size;
        void* (*heapCopy)(const void* value);
    };
    static constexpr std::size_t InlineCapacity = 16;
    /// Inline, so that a copy of a size known where it is made costs a store instead of a call.
    WeakValue(const InlineCopy& copy, const std::string& typeName)
        : _data(_inlineBytes), _typeName(typeName), _ownsData(true), _inlineBytes(), _heapCopy(copy.heapCopy)
    {
        if (copy.size > InlineCapacity || copy.heapCopy == nullptr)
        {
            ThrowUnfitInlineCopy();
        }
        std::memcpy(_inlineBytes, copy.value, copy.size);
    }

    /// An owned heap value of the type registered under typeName, which is type: while no strong type is
    /// registered or removed, destruction deletes through type without looking the name up.
    WeakValue(void*& data, const std::string& typeName, const QDXCommandsNamespace::StrongTypeBase& type);

    WeakValue(const WeakValue&) = delete;
    WeakValue& operator=(const WeakValue&) = delete;

    /// No data, no type, no ownership.
    static std::shared_ptr<WeakValue> CreateNullWeakValue();

    bool IsNull() const { return _data == nullptr; }
    bool HasNoType() const { return _typeName.empty(); }
    bool OwnsData() const { return _ownsData; }
    void* GetData() const { return _data; }

    /// True when the value is of the requested type, or is a one-element "VectorOf" value whose element
    /// is; data then receives the (possibly null) pointer. Otherwise data is left unchanged.
    bool GetData(const std::string& typeName, void*& data) const;

    /// Gives up ownership and returns the pointer, which stays reachable through the WeakValue.
    void* ReleaseData();

    const std::string& GetRootName() const { return _typeName; }

    static const std::string& GetVectorName();
    static const std::string& GetNullableName();

private:
    [[noreturn]] static void ThrowUnfitInlineCopy();
    bool IsInline() const { return _data == static_cast<const void*>(_inlineBytes); }

    // An owned heap value keeps the type that made it in the otherwise unused inline buffer.
    struct KnownType
    {
        const QDXCommandsNamespace::StrongTypeBase* type;
        std::uint64_t generation;
    };
    static_assert(sizeof(KnownType) <= InlineCapacity, "The known type must fit the inline buffer.");

    void* _data;
    std::string _typeName;
    bool _ownsData;
    alignas(8) unsigned char _inlineBytes[InlineCapacity];
    void* (*_heapCopy)(const void* value);

    static const std::string _vectorName;
    static const std::string _nullableName;
};
