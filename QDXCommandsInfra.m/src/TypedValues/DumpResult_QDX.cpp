// DumpResult_QDX.cpp - One entry of a readable dump and its text.
#include "DumpResult_QDX.h"

#include "ByteWidening_QDX.h"
#include "DumpDataItem_QDX.h"
#include "DumpData_QDX.h"

#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace QDXCommandsNamespace
{

// Holds what one dump entry prints: a type name, an optional name, a type-erased value and extra
// description lines. The DumpResult constructors pick the type name and go through MakeEntry,
// which wraps the value in an item matching its C++ type. AppendDumpStringTo later writes the
// header and lets that item write its own text. DumpResult copies share one such object, so a
// change made through one copy is seen through the others.
class DumpResultImpl
{
public:
    DumpResultImpl(const std::string& typeNameBytes, const std::string& nameBytes,
                   std::shared_ptr<IDumpDataItem> item)
        : typeName(WidenBytes(typeNameBytes)), value(std::move(item))
    {
        // An empty name is stored as no name at all, which makes the printing code leave out the
        // separating blank as well.
        if (!nameBytes.empty())
        {
            name = WidenBytes(nameBytes);
        }
    }

    std::wstring typeName;
    std::optional<std::wstring> name;
    std::vector<std::wstring> descriptionLines;
    std::shared_ptr<IDumpDataItem> value;
};

namespace
{

// The names under which the standard scalar strong types are registered.
const char* const BoolTypeName = "bool";
const char* const IntTypeName = "int";
const char* const DoubleTypeName = "double";
const char* const WStringTypeName = "WString";

// T follows from the parameter type the calling constructor declares, so the bool, int and double
// overloads each get their own kind of item.
template <class T>
std::shared_ptr<DumpResultImpl> MakeEntry(const std::string& typeName, const std::string& name,
                                          const T& value)
{
    return std::make_shared<DumpResultImpl>(typeName, name,
                                            std::make_shared<DumpDataItemPrimitive<T>>(value));
}

} // namespace

// Creates an entry without contents: adding a line or asking for text throws std::logic_error
// until a filled entry is assigned to it.
DumpResult::DumpResult() = default;

DumpResult::DumpResult(const std::string& name, bool value) : _impl(MakeEntry(BoolTypeName, name, value)) {}

DumpResult::DumpResult(const std::string& name, int value) : _impl(MakeEntry(IntTypeName, name, value)) {}

DumpResult::DumpResult(const std::string& name, double value) : _impl(MakeEntry(DoubleTypeName, name, value))
{
}

DumpResult::DumpResult(const std::string& name, const std::wstring& value)
    : _impl(MakeEntry(WStringTypeName, name, value))
{
}

DumpResult::DumpResult(const std::string& typeName, const std::string& name, const std::wstring& value)
    : _impl(MakeEntry(typeName, name, value))
{
}

DumpResult::DumpResult(const std::string& typeName, const std::string& name, const void* value)
    : _impl(MakeEntry(typeName, name, value))
{
}

DumpResult::DumpResult(const std::string& typeName, const std::string& name, const DumpData& value)
    : _impl(MakeEntry(typeName, name, value))
{
}

DumpResult::DumpResult(const DumpResult& other) = default;

DumpResult& DumpResult::operator=(const DumpResult& other) = default;

DumpResult::~DumpResult() = default;

void DumpResult::AddDescriptionLine(const std::wstring& line)
{
    Impl().descriptionLines.push_back(line);
}

void DumpResult::AddDescriptionLine(const std::string& line)
{
    Impl().descriptionLines.push_back(WidenBytes(line));
}

std::wstring DumpResult::GetDumpString() const
{
    std::wstring text;
    AppendDumpStringTo(text, std::wstring());
    return text;
}

// With a two-blank indent, type "int" and name "Count", the header reads "  int Count:", and
// description lines start four blanks in. The text is built locally first, so a throw leaves out
// as it was.
void DumpResult::AppendDumpStringTo(std::wstring& out, const std::wstring& indent) const
{
    const DumpResultImpl& entry = Impl();
    if (!entry.value)
    {
        throw std::logic_error("Attempted to access NULL data pointer.");
    }
    std::wstring text(indent);
    text += entry.typeName;
    if (entry.name)
    {
        text += L' ';
        text += *entry.name;
    }
    text += L':';
    // The item receives the entry's own indent, not a deeper one; a nested list adds its two
    // blanks itself. No line break is added after the value here, so the description lines begin
    // wherever the value's text ends.
    entry.value->AppendValueStringTo(text, indent);
    for (const std::wstring& line : entry.descriptionLines)
    {
        text += indent;
        text += L"  ";
        text += line;
        text += L'\n';
    }
    out += text;
}

DumpResultImpl& DumpResult::Impl()
{
    if (!_impl)
    {
        throw std::logic_error("Null pointer dereference.");
    }
    return *_impl;
}

const DumpResultImpl& DumpResult::Impl() const
{
    if (!_impl)
    {
        throw std::logic_error("Null pointer dereference.");
    }
    return *_impl;
}

} // namespace QDXCommandsNamespace
