// ReflectionInfoFormatter_QDX.cpp - Wiki pages and help texts of commands, from their reflection records.
#include "ReflectionInfoFormatter_QDX.h"

#include "ByteWidening_QDX.h"
#include "EnumInfo_QDX.h"
#include "PropertyBase_QDX.h"
#include "WikiDocumentationFormatter_QDX.h"

using QDXCommandsNamespace::AppendWidenedBytes;
using QDXCommandsNamespace::WidenBytes;

namespace
{

const wchar_t* const Indent = L"  ";
const wchar_t* const ArgumentTableHeader = L"!! width=\"150pt\" |  Argument !!  width=\"150pt\" | Type !!  "
                                           L"width=\"100pt\" | Input/Output !! Description";
const wchar_t* const EnumerationTableHeader =
    L"!  width=\"150pt\" | Property !! width=\"200pt\" |  Allowed Values";

// Both outputs list the properties in three groups, each in the property manager's order; the entries
// point into the record.
using PropertyList = std::vector<const PropertyBase*>;
struct PropertyGroups
{
    PropertyList required;
    PropertyList optional;
    PropertyList optionsObject;
};

PropertyGroups GroupProperties(const ReflectionInfo& info)
{
    PropertyGroups groups;
    const PropertyManager& properties = info.GetProperties();
    for (auto it = properties.Begin(); it != properties.End(); ++it)
    {
        const PropertyBase& property = it->second;
        if (!info.IsPropertyUsedInSignatures(it->first))
        {
            groups.optionsObject.push_back(&property);
        }
        else if (property.IsOptional())
        {
            groups.optional.push_back(&property);
        }
        else
        {
            groups.required.push_back(&property);
        }
    }
    return groups;
}

void AppendLine(std::wstring& text, const std::wstring& line)
{
    text += line;
    text += L'\n';
}

void AppendJoined(std::wstring& text, const std::vector<std::wstring>& parts, const wchar_t* separator)
{
    for (std::size_t i = 0; i < parts.size(); ++i)
    {
        if (i != 0)
        {
            text += separator;
        }
        text += parts[i];
    }
}

enum class Direction
{
    Input,
    Output,
    InputOutput
};

Direction DirectionOf(const PropertyBase& property)
{
    const bool in = property.IsInOrInOut();
    const bool out = property.IsOutOrInOut();
    if (in && !out)
    {
        return Direction::Input;
    }
    if (out && !in)
    {
        return Direction::Output;
    }
    return Direction::InputOutput;
}

// The description, then two blanks and the detailed description when there is one.
void AppendFullDescription(std::wstring& text, const PropertyBase& property)
{
    text += property.GetDescription();
    const std::wstring detailed = property.GetDetailedDescription();
    if (!detailed.empty())
    {
        text += Indent;
        text += detailed;
    }
}

std::wstring FullDescription(const PropertyBase& property)
{
    std::wstring text;
    AppendFullDescription(text, property);
    return text;
}

// One argument of a signature as help texts show it: "[type name]" for an optional one, nothing for a
// name that is no property.
void AppendArgument(std::wstring& text, const PropertyManager& properties, const std::string& name)
{
    const auto found = properties.Find(name);
    if (found == properties.End())
    {
        return;
    }
    const PropertyBase& property = found->second;
    const bool optional = property.IsOptional();
    if (optional)
    {
        text += L'[';
    }
    AppendWidenedBytes(text, property.GetTypeDocName());
    text += L' ';
    AppendWidenedBytes(text, name);
    if (optional)
    {
        text += L']';
    }
}

// "(arguments)", joined as GetArgumentStringsForSignature lists them.
void AppendSignature(std::wstring& text, ReflectionInfoFormatter::SignaturePosition signature,
                     const ReflectionInfo& info)
{
    const PropertyManager& properties = info.GetProperties();
    text += L'(';
    for (auto name = signature->Begin(); name != signature->End(); ++name)
    {
        if (name != signature->Begin())
        {
            text += L", ";
        }
        AppendArgument(text, properties, *name);
    }
    if (info.ContainsOptionalProperties())
    {
        text += signature->GetSize() == 0 ? L"[options]" : L", [options]";
    }
    text += L')';
}

void AppendPropertyHelp(std::wstring& text, const PropertyBase& property)
{
    static const wchar_t* const DirectionWords[] = {L" (input)", L" (output)", L" (input/output)"};
    AppendWidenedBytes(text, property.GetName());
    text += L" : ";
    AppendWidenedBytes(text, property.GetTypeDocName());
    text += DirectionWords[static_cast<int>(DirectionOf(property))];
    text += L" - ";
    AppendFullDescription(text, property);
}

void AppendWikiGroup(std::wstring& page, const wchar_t* singular, const wchar_t* plural,
                     const PropertyList& properties, std::vector<std::wstring>* extraRow,
                     IDocumentationFormatter& formatter)
{
    const std::size_t rows = properties.size() + (extraRow != nullptr ? 1 : 0);
    page += L"===";
    page += rows == 1 ? singular : plural;
    page += L"===\n";
    if (rows == 0)
    {
        page += L":None.\n\n";
        return;
    }
    AppendLine(page, L":{| class=\"wikitable\" width=\"100%\"");
    AppendLine(page, ArgumentTableHeader);
    for (const PropertyBase* property : properties)
    {
        std::vector<std::wstring> cells = ReflectionInfoFormatter::GetDocwikiString(*property, formatter);
        page += ReflectionInfoFormatter::GetDocWikiTableRowString(cells);
    }
    if (extraRow != nullptr)
    {
        page += ReflectionInfoFormatter::GetDocWikiTableRowString(*extraRow);
    }
    AppendLine(page, L"|}");
}

void AppendHelpGroup(std::wstring& text, const wchar_t* singular, const wchar_t* plural,
                     const PropertyList& properties, const std::wstring* extraLine)
{
    const std::size_t lines = properties.size() + (extraLine != nullptr ? 1 : 0);
    if (lines == 0)
    {
        return;
    }
    AppendLine(text, lines == 1 ? singular : plural);
    for (const PropertyBase* property : properties)
    {
        text += Indent;
        AppendPropertyHelp(text, *property);
        text += L'\n';
    }
    if (extraLine != nullptr)
    {
        text += Indent;
        AppendLine(text, *extraLine);
    }
    text += L'\n';
}

// The enumeration's name with its description, and the list of its value names.
std::vector<std::wstring> EnumerationHelpLines(const EnumInfo& enumeration)
{
    std::wstring title = WidenBytes(enumeration.GetName());
    const std::wstring description = enumeration.GetDescription();
    if (!description.empty())
    {
        title += L" - ";
        title += description;
    }
    std::wstring values = L"Values: ";
    for (auto value = enumeration.Begin(); value != enumeration.End(); ++value)
    {
        if (value != enumeration.Begin())
        {
            values += L", ";
        }
        AppendWidenedBytes(values, value->first);
    }
    return {std::move(title), std::move(values)};
}

} // namespace

std::vector<std::wstring> ReflectionInfoFormatter::GetArgumentStringsForSignature(SignaturePosition signature,
                                                                                  const ReflectionInfo& info)
{
    const PropertyManager& properties = info.GetProperties();
    std::vector<std::wstring> arguments;
    arguments.reserve(static_cast<std::size_t>(signature->GetSize()) + 1);
    for (auto name = signature->Begin(); name != signature->End(); ++name)
    {
        arguments.emplace_back();
        AppendArgument(arguments.back(), properties, *name);
    }
    if (info.ContainsOptionalProperties())
    {
        arguments.emplace_back(L"[options]");
    }
    return arguments;
}

std::wstring ReflectionInfoFormatter::GetSignatureString(SignaturePosition signature,
                                                         const ReflectionInfo& info)
{
    std::wstring text;
    AppendSignature(text, signature, info);
    return text;
}

std::wstring ReflectionInfoFormatter::GetPropertyHelpString(const PropertyBase& property)
{
    std::wstring text;
    AppendPropertyHelp(text, property);
    return text;
}

std::vector<std::wstring> ReflectionInfoFormatter::GetDocwikiString(const PropertyBase& property,
                                                                    IDocumentationFormatter& formatter)
{
    static const wchar_t* const DirectionWords[] = {L"Input", L"Output", L"Input/Output"};
    return {WidenBytes(property.GetName()), formatter.CodeElement(WidenBytes(property.GetTypeDocName())),
            DirectionWords[static_cast<int>(DirectionOf(property))], FullDescription(property)};
}

std::vector<std::wstring> ReflectionInfoFormatter::GetDocwikiString(const EnumInfo& enumeration,
                                                                    const std::wstring& qualifiedName,
                                                                    IDocumentationFormatter& formatter)
{
    static const std::string Suffix = "Values";
    const std::string name = enumeration.GetName();
    // Sets registered for a property carry the suffix; a name without one is shown as it is.
    std::string propertyName = name;
    const std::string::size_type suffix = propertyName.find(Suffix);
    if (suffix != std::string::npos)
    {
        propertyName.erase(suffix, Suffix.size());
    }

    const std::wstring prefix = qualifiedName + L'.' + WidenBytes(name) + L'.';
    std::wstring values;
    for (auto value = enumeration.Begin(); value != enumeration.End(); ++value)
    {
        if (value != enumeration.Begin())
        {
            values += L"<br>";
        }
        values += prefix;
        AppendWidenedBytes(values, value->first);
    }
    return {formatter.CodeElement(WidenBytes(propertyName)), formatter.CodeElement(values)};
}

std::wstring ReflectionInfoFormatter::GetDocWikiTableRowString(std::vector<std::wstring>& cells)
{
    std::wstring row = L"|-\n";
    for (const std::wstring& cell : cells)
    {
        row += L'|';
        AppendLine(row, cell);
    }
    return row;
}

std::wstring ReflectionInfoFormatter::GetDocwikiString(const ReflectionInfo& info,
                                                       const std::wstring& qualifiedName)
{
    WikiDocumentationFormatter wiki;
    std::wstring page;
    AppendLine(page, L"__NOTOC__");
    AppendLine(page, L"===Command Description===");
    AppendLine(page, L':' + info.GetDescription());
    const std::wstring detailed = info.GetDetailedDescription(wiki);
    if (!detailed.empty())
    {
        page += L'\n';
        AppendLine(page, L':' + detailed);
    }
    page += L'\n';

    AppendLine(page, L"===Signatures===");
    AppendLine(page, L":{| border=\"0\"");
    AppendLine(page, L"|-");
    AppendLine(page, L"|");
    AppendLine(page, L"<source lang=\"javascript\">");
    for (auto signature = info.BeginArgLists(); signature != info.EndArgLists(); ++signature)
    {
        AppendLine(page, qualifiedName + GetSignatureString(signature, info));
    }
    AppendLine(page, L"</source>");
    AppendLine(page, L"|}");

    AppendLine(page, L"===Returns===");
    const auto returnValue = info.GetReturnValueProperty();
    PropertyBase returned;
    if (returnValue.GetValue(returned))
    {
        page += L':';
        AppendWidenedBytes(page, returned.GetTypeDocName());
        page += L": ";
        AppendLine(page, returned.GetDescription());
    }
    else
    {
        AppendLine(page, L":None.");
    }
    page += L'\n';

    const PropertyGroups groups = GroupProperties(info);
    AppendWikiGroup(page, L"Argument", L"Arguments", groups.required, nullptr, wiki);
    std::vector<std::wstring> optionsRow = {L"options", L"Options Object", L"Input",
                                            L"Options object created by " +
                                                wiki.CodeElement(qualifiedName + L".createOptions()") + L"."};
    AppendWikiGroup(page, L"Optional Argument", L"Optional Arguments", groups.optional,
                    info.ContainsOptionalProperties() ? &optionsRow : nullptr, wiki);
    AppendWikiGroup(page, L"Options Object Properties", L"Options Object Properties", groups.optionsObject,
                    nullptr, wiki);

    AppendLine(page, L"===Enumerated Values===");
    if (info.GetNumberOfEnums() == 0)
    {
        AppendLine(page, L":None.");
        return page;
    }
    AppendLine(page, L":{| class=\"wikitable\"");
    AppendLine(page, EnumerationTableHeader);
    for (auto enumeration = info.BeginEnums(); enumeration != info.EndEnums(); ++enumeration)
    {
        std::vector<std::wstring> cells = GetDocwikiString(*enumeration, qualifiedName, wiki);
        page += GetDocWikiTableRowString(cells);
    }
    AppendLine(page, L"|}");
    return page;
}

std::wstring ReflectionInfoFormatter::GetExtensionHelpString(const ReflectionInfo& info,
                                                             const std::vector<std::wstring>& nameParts)
{
    std::wstring qualifiedName;
    AppendJoined(qualifiedName, nameParts, L".");

    // Built in place: a help text is a few hundred characters, and every piece would be a string.
    std::wstring text;
    text.reserve(1024);
    AppendLine(text, L"Command description: ");
    text += Indent;
    AppendLine(text, info.GetDescription());
    const std::wstring detailed = info.GetDetailedDescription(IDocumentationFormatter());
    if (!detailed.empty())
    {
        text += L'\n';
        text += Indent;
        AppendLine(text, detailed);
    }
    text += L'\n';

    AppendLine(text, info.GetNumberOfSignatures() == 1 ? L"Signature:" : L"Signatures:");
    for (auto signature = info.BeginArgLists(); signature != info.EndArgLists(); ++signature)
    {
        text += Indent;
        text += qualifiedName;
        AppendSignature(text, signature, info);
        text += L'\n';
    }
    text += L'\n';

    const auto returnValue = info.GetReturnValueProperty();
    PropertyBase returned;
    if (returnValue.GetValue(returned))
    {
        AppendLine(text, L"Return value:");
        text += Indent;
        text += L"Type: ";
        AppendWidenedBytes(text, returned.GetTypeDocName());
        text += L'\n';
        text += Indent;
        text += L"Description: ";
        AppendLine(text, returned.GetDescription());
    }
    else
    {
        AppendLine(text, L"No return value");
    }
    text += L'\n';

    const PropertyGroups groups = GroupProperties(info);
    AppendHelpGroup(text, L"Argument:", L"Arguments:", groups.required, nullptr);
    const std::wstring optionsLine =
        info.ContainsOptionalProperties()
            ? L"options (input) - Options object created by " + qualifiedName + L".createOptions()"
            : std::wstring();
    AppendHelpGroup(text, L"Optional Argument:", L"Optional Arguments:", groups.optional,
                    info.ContainsOptionalProperties() ? &optionsLine : nullptr);
    AppendHelpGroup(text, L"Options Object Property:", L"Options Object Properties:", groups.optionsObject,
                    nullptr);

    if (info.GetNumberOfEnums() != 0)
    {
        AppendLine(text, L"Enumerated Values:");
        for (auto enumeration = info.BeginEnums(); enumeration != info.EndEnums(); ++enumeration)
        {
            const std::vector<std::wstring> lines = EnumerationHelpLines(*enumeration);
            text += Indent;
            text += qualifiedName;
            text += L'.';
            AppendLine(text, lines[0]);
            text += Indent;
            text += Indent;
            AppendLine(text, lines[1]);
        }
    }
    return text;
}
