// DumpResult_QDX.h - One entry of a readable dump: type, optional name, value and description lines.
#pragma once

#include "QDXExport_QDX.h"

#include <memory>
#include <string>

namespace QDXCommandsNamespace
{

class DumpData;
class DumpResultImpl;

/// A handle to one dump entry; copies share the entry, so a line added through one copy shows in all.
/// Names and 8-bit lines are widened byte by byte. The entry's text ends with a line feed.
class QDX_API DumpResult
{
public:
    /// A handle without an entry; every operation on it throws.
    DumpResult();

    DumpResult(const std::string& name, bool value);
    DumpResult(const std::string& name, int value);
    DumpResult(const std::string& name, double value);
    DumpResult(const std::string& name, const std::wstring& value);
    /// A wide literal is text, not a truth value; the pointer must not be null.
    DumpResult(const std::string& name, const wchar_t* value) : DumpResult(name, std::wstring(value)) {}
    /// 8-bit text would silently dump as a truth value; widen it first.
    DumpResult(const std::string& name, const char* value) = delete;

    DumpResult(const std::string& typeName, const std::string& name, const std::wstring& value);
    /// A wide literal is text, not an address; the pointer must not be null.
    DumpResult(const std::string& typeName, const std::string& name, const wchar_t* value)
        : DumpResult(typeName, name, std::wstring(value))
    {
    }
    /// 8-bit text would silently dump as an address; widen it first, or cast an address to const void*.
    DumpResult(const std::string& typeName, const std::string& name, const char* value) = delete;
    DumpResult(const std::string& typeName, const std::string& name, const void* value);
    /// The entry shares the list: entries added to it later show in this entry's text.
    DumpResult(const std::string& typeName, const std::string& name, const DumpData& value);

    DumpResult(const DumpResult& other);
    DumpResult& operator=(const DumpResult& other);
    ~DumpResult();

    void AddDescriptionLine(const std::wstring& line);
    void AddDescriptionLine(const std::string& line);

    /// The entry's text at the empty indent.
    std::wstring GetDumpString() const;
    /// Appends nothing when the text cannot be built completely.
    void AppendDumpStringTo(std::wstring& out, const std::wstring& indent) const;

private:
    DumpResultImpl& Impl();
    const DumpResultImpl& Impl() const;

    std::shared_ptr<DumpResultImpl> _impl;
};

} // namespace QDXCommandsNamespace
