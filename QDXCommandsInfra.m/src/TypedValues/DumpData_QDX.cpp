// DumpData_QDX.cpp - An ordered list of dump entries and its text as a nested value.
#include "DumpData_QDX.h"

#include <stdexcept>

namespace QDXCommandsNamespace
{

// Keeps dump entries in insertion order and renders them as the indented lines below a parent
// entry. The vector sits behind a shared pointer and the copy members are memberwise, so a copied
// DumpData works on the same list as its source. Rendering is mutually recursive with DumpResult:
// each entry prints its own header, and an entry whose value is again a DumpData comes back here
// with a deeper indent.
DumpData::DumpData() : _items(std::make_shared<std::vector<DumpResult>>()) {}

DumpData::DumpData(const DumpData& other) = default;

DumpData& DumpData::operator=(const DumpData& other) = default;

DumpData::~DumpData() = default;

void DumpData::AddItem(const DumpResult& entry)
{
    // The stored copy shares its contents with the caller's entry, so description lines added to
    // that entry later still show up in this list.
    Items().push_back(entry);
}

void DumpData::AddItem(const std::string& typeName, const std::string& name, const std::wstring& value)
{
    Items().emplace_back(typeName, name, value);
}

void DumpData::AddItem(const std::string& typeName, const std::string& name, const void* value)
{
    Items().emplace_back(typeName, name, value);
}

void DumpData::AddItem(const std::string& typeName, const std::string& name, const DumpData& value)
{
    Items().emplace_back(typeName, name, value);
}

void DumpData::AddBoolItem(const std::string& name, bool value)
{
    Items().emplace_back(name, value);
}

void DumpData::AddIntItem(const std::string& name, int value)
{
    Items().emplace_back(name, value);
}

void DumpData::AddDoubleItem(const std::string& name, double value)
{
    Items().emplace_back(name, value);
}

void DumpData::AddWStringItem(const std::string& name, const std::wstring& value)
{
    Items().emplace_back(name, value);
}

void DumpData::AddNameValItem(const std::string& name, const std::wstring& value)
{
    // The name goes into the type slot and the name slot stays empty, so an item "Size" prints as
    // "Size:" with no type before it.
    Items().emplace_back(name, "", value);
}

// Appending a list of 3 entries to itself fixes count at 3, reserves room for 6 and stops at 6; a
// loop bounded by the live size would never end.
void DumpData::Append(const DumpData& other)
{
    std::vector<DumpResult>& items = Items();
    const std::vector<DumpResult>& source = other.Items();
    // The source may be this very list; copying by index up to its former size stays valid after
    // the single reservation.
    const std::size_t count = source.size();
    items.reserve(items.size() + count);
    for (std::size_t index = 0; index < count; ++index)
    {
        items.push_back(source[index]);
    }
}

bool DumpData::IsEmpty() const
{
    return Items().empty();
}

void DumpData::AppendValueStringTo(const DumpData& data, std::wstring& out, const std::wstring& indent)
{
    const std::wstring nestedIndent = indent + L"  ";
    // The text opens with a line break because the parent entry has just written its colon on the
    // same line. An empty list therefore yields only that line break.
    std::wstring text(1, L'\n');
    for (const DumpResult& entry : data.Items())
    {
        entry.AppendDumpStringTo(text, nestedIndent);
    }
    // Appending in one step at the end leaves out unchanged if an entry throws while it is
    // rendered.
    out += text;
}

std::vector<DumpResult>& DumpData::Items()
{
    if (!_items)
    {
        throw std::logic_error("Null pointer.");
    }
    return *_items;
}

const std::vector<DumpResult>& DumpData::Items() const
{
    if (!_items)
    {
        throw std::logic_error("Null pointer.");
    }
    return *_items;
}

} // namespace QDXCommandsNamespace
