// ConsoleApplicationServices.cpp - Application services of the demo host: everything goes to a console.
#include "ConsoleApplicationServices.h"

#include "Utf8Text.h"

#include <cstring>
#include <sstream>

using QDXHostKit::Utf8FromWide;

namespace
{

// Writes what the application is told to the stream given at construction, converting wide text to
// UTF-8 on the way. Messages, warnings and errors all go through PrintPrefixed and differ only in
// their tag. Extensions and objects are written directly, with the parts of their name path joined
// by dots.
std::wstring Join(const std::vector<std::wstring>& parts, const wchar_t* separator)
{
    std::wstring joined;
    for (const std::wstring& part : parts)
    {
        // Leading empty parts get no separator, and an empty list gives an empty text.
        if (!joined.empty())
        {
            joined += separator;
        }
        joined += part;
    }
    return joined;
}

} // namespace

void QDXDemo::ConsoleApplicationServices::PrintMessageImpl(const std::wstring& text)
{
    PrintPrefixed("[message] ", text);
}

void QDXDemo::ConsoleApplicationServices::PrintWarningMessageImpl(const std::wstring& text)
{
    PrintPrefixed("[warning] ", text);
}

void QDXDemo::ConsoleApplicationServices::PrintErrorMessageImpl(const std::wstring& text)
{
    PrintPrefixed("[error] ", text);
}

void QDXDemo::ConsoleApplicationServices::AddExtensionInfoImpl(const std::vector<std::wstring>& namePath,
                                                               const std::vector<std::wstring>& arguments,
                                                               const std::wstring& description)
{
    // The path Sample, add with the arguments a and b is written as "[extension] Sample.add(a, b)
    // - " and the description.
    _out << "[extension] " << Utf8FromWide(Join(namePath, L".")) << '('
         << Utf8FromWide(Join(arguments, L", ")) << ") - " << Utf8FromWide(description) << '\n';
}

void QDXDemo::ConsoleApplicationServices::AddObjectInfoImpl(const std::vector<std::wstring>& namePath,
                                                            const std::wstring& description)
{
    _out << "[object] " << Utf8FromWide(Join(namePath, L"."));
    // Without a description the line ends after the name, with no dash left hanging.
    if (!description.empty())
    {
        _out << " - " << Utf8FromWide(description);
    }
    _out << '\n';
}

// A message of several lines stays one block: its later lines are indented under the first.
void QDXDemo::ConsoleApplicationServices::PrintPrefixed(const char* prefix, const std::wstring& text)
{
    std::string utf8 = Utf8FromWide(text);
    if (!utf8.empty() && utf8.back() == '\n')
    {
        utf8.pop_back(); // a final line feed ends the message; it opens no empty line
    }
    // As wide as the prefix: ten spaces for "[warning] ".
    const std::string indent(std::strlen(prefix), ' ');
    const char* lead = prefix;
    std::istringstream lines(utf8);
    std::string line;
    // An empty text yields no line at all, so not even the prefix is printed.
    while (std::getline(lines, line))
    {
        _out << lead << line << '\n';
        // Points into indent, which must therefore outlive the loop.
        lead = indent.c_str();
    }
}
