// DumpData_QDX.h - An ordered list of dump entries, the nested value of a dump entry.
#pragma once

#include "DumpResult_QDX.h"
#include "QDXExport_QDX.h"

#include <memory>
#include <string>
#include <vector>

namespace QDXCommandsNamespace
{

/// A handle to an ordered list of dump entries; copies share the list. Entries are only ever appended.
class QDX_API DumpData
{
public:
    DumpData();
    DumpData(const DumpData& other);
    DumpData& operator=(const DumpData& other);
    ~DumpData();

    /// The list keeps the handle, so the entry stays shared with the caller's copy.
    void AddItem(const DumpResult& entry);
    void AddItem(const std::string& typeName, const std::string& name, const std::wstring& value);
    /// A wide literal is text, not an address; the pointer must not be null.
    void AddItem(const std::string& typeName, const std::string& name, const wchar_t* value)
    {
        AddItem(typeName, name, std::wstring(value));
    }
    /// 8-bit text would silently dump as an address; widen it first, or cast an address to const void*.
    void AddItem(const std::string& typeName, const std::string& name, const char* value) = delete;
    void AddItem(const std::string& typeName, const std::string& name, const void* value);
    void AddItem(const std::string& typeName, const std::string& name, const DumpData& value);

    void AddBoolItem(const std::string& name, bool value);
    void AddIntItem(const std::string& name, int value);
    void AddDoubleItem(const std::string& name, double value);
    void AddWStringItem(const std::string& name, const std::wstring& value);
    /// An entry without a name whose type name is the given name, so that it reads "name: value".
    void AddNameValItem(const std::string& name, const std::wstring& value);

    /// Appends the other list's entry handles in order; appending a list to itself doubles it.
    void Append(const DumpData& other);

    bool IsEmpty() const;

    /// Appends the list as the value of an entry at the given indent: a line feed, then each entry two
    /// blanks deeper. Appends nothing when the text cannot be built completely.
    static void AppendValueStringTo(const DumpData& data, std::wstring& out, const std::wstring& indent);

private:
    std::vector<DumpResult>& Items();
    const std::vector<DumpResult>& Items() const;

    std::shared_ptr<std::vector<DumpResult>> _items;
};

} // namespace QDXCommandsNamespace
