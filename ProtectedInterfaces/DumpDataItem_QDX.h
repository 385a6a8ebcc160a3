// DumpDataItem_QDX.h - The value holders of dump entries.
#pragma once

#include "DumpData_QDX.h"
#include "QDXExport_QDX.h"

#include <string>
#include <type_traits>

namespace QDXCommandsNamespace
{

/// The value of a dump entry. Holders are owned by a shared pointer to their own class, which
/// destroys them, so the base needs no virtual destructor.
class QDX_API IDumpDataItem
{
public:
    IDumpDataItem() = default;
    IDumpDataItem(const IDumpDataItem&) = default;
    IDumpDataItem(IDumpDataItem&&) = default;
    IDumpDataItem& operator=(const IDumpDataItem&) = default;
    IDumpDataItem& operator=(IDumpDataItem&&) = default;

    /// Appends the value's text, from the blank or line feed after the entry's ":" to its last line feed.
    virtual void AppendValueStringTo(std::wstring& out, const std::wstring& indent) const = 0;

protected:
    ~IDumpDataItem() = default;
};

/// Holds one value by value; a DumpData value is held as a handle that shares the list.
template <class T> class DumpDataItemPrimitive final : public IDumpDataItem
{
    static_assert(
        std::is_same<T, bool>::value || std::is_same<T, int>::value || std::is_same<T, double>::value ||
            std::is_same<T, std::wstring>::value || std::is_same<T, const void*>::value ||
            std::is_same<T, DumpData>::value,
        "A dump value holder exists only for bool, int, double, wide strings, addresses and DumpData.");

public:
    QDX_INLINE_API explicit DumpDataItemPrimitive(const T& value) : _value(value) {}

    void AppendValueStringTo(std::wstring& out, const std::wstring& indent) const override;

private:
    T _value;
};

extern template class QDX_API DumpDataItemPrimitive<bool>;
extern template class QDX_API DumpDataItemPrimitive<int>;
extern template class QDX_API DumpDataItemPrimitive<double>;
extern template class QDX_API DumpDataItemPrimitive<std::wstring>;
extern template class QDX_API DumpDataItemPrimitive<const void*>;
extern template class QDX_API DumpDataItemPrimitive<DumpData>;

} // namespace QDXCommandsNamespace
