// ReflectionInfoFormatter_QDX.cpp - Wiki pages and help texts of commands, from their reflection records.
#include "ReflectionInfoFormatter_QDX.h"

#include "ByteWidening_QDX.h"
#include "Documentation/ExtensionTexts_QDX.h"
#include "EnumInfo_QDX.h"
#include "PropertyBase_QDX.h"
#include "WikiDocumentationFormatter_QDX.h"

#include <functional>
#include <optional>

using QDXCommandsNamespace::AppendWidenedBytes;
using QDXCommandsNamespace::WidenBytes;

namespace
{

// Turns a command's reflection record into documentation: signature strings, help texts and a
// MediaWiki page. Signature strings and the command's help text come from an ExtensionTexts object
// built over the record, while the wiki page is assembled here section by section into one growing
// string. For the page, properties are first sorted into three groups, then each becomes a list of
// cells and each list a table row. Nothing is kept between calls, and a signature position must
// belong to the record it is passed with.
const wchar_t* const Indent = L"  ";
const wchar_t* const ArgumentTableHeader = L"!! width=\"150pt\" |  Argument !!  width=\"150pt\" | Type !!  "
                                           L"width=\"100pt\" | Input/Output !! Description";
const wchar_t* const EnumerationTableHeader =
    L"!  width=\"150pt\" | Property !! width=\"200pt\" |  Allowed Values";

// The wiki page lists the properties in three groups, each in the property manager's order; the
// entries point into the record.
using PropertyList = std::vector<const PropertyBase*>;
struct PropertyGroups
{
    PropertyList required;
    PropertyList optional;
    PropertyList optionsObject;
};

// Use in the signatures is tested first, so an optional property that no signature names lands in
// the options object group and not among the optional ones. Each property goes into exactly one
// group. The lists hold addresses of the record's own entries, so the record must outlive the
// result and keep its properties unchanged meanwhile.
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

// The index of the signature when the position is one of the record's own. Iterators of two vectors may
// not be compared, so the addresses of the entries are.
std::optional<std::size_t> OwnIndexOf(ReflectionInfoFormatter::SignaturePosition signature,
                                      const ReflectionInfo& info)
{
    const auto count = static_cast<std::size_t>(info.GetNumberOfSignatures());
    if (count == 0)
    {
        return std::nullopt;
    }
    const ArgumentList* entry = &*signature;
    const ArgumentList* first = &*info.BeginArgLists();
    const std::less<const ArgumentList*> before;
    if (before(entry, first) || !before(entry, first + count))
    {
        return std::nullopt;
    }
    return static_cast<std::size_t>(entry - first);
}

// A signature of another record: each of its names is looked up in this record's properties.
std::vector<std::wstring> ArgumentStringsOfOther(const ArgumentList& signature, const ReflectionInfo& info)
{
    const PropertyManager& properties = info.GetProperties();
    std::vector<std::wstring> arguments;
    for (auto name = signature.Begin(); name != signature.End(); ++name)
    {
        std::wstring& argument = arguments.emplace_back();
        const auto found = properties.Find(*name);
        if (found == properties.End())
        {
            continue;
        }
        const bool optional = found->second.IsOptional();
        if (optional)
        {
            argument += L'[';
        }
        AppendWidenedBytes(argument, found->second.GetTypeDocName());
        argument += L' ';
        AppendWidenedBytes(argument, *name);
        if (optional)
        {
            argument += L']';
        }
    }
    if (info.ContainsOptionalProperties())
    {
        arguments.emplace_back(L"[options]");
    }
    return arguments;
}

void AppendLine(std::wstring& text, const std::wstring& line)
{
    text += line;
    text += L'\n';
}

// The separator goes before each part but the first, so "a" and "b" with "." give "a.b", and an
// empty list adds nothing.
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
    // Reached with both flags set, and also with neither, so a property without a direction is
    // shown as input/output, just as in its help line.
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

void AppendWikiGroup(std::wstring& page, const wchar_t* singular, const wchar_t* plural,
                     const PropertyList& properties, std::vector<std::wstring>* extraRow,
                     IDocumentationFormatter& formatter)
{
    // The extra row counts too: no properties plus an options row make 1, which gives the singular
    // heading and a table instead of "None.".
    const std::size_t rows = properties.size() + (extraRow != nullptr ? 1 : 0);
    page += L"===";
    page += rows == 1 ? singular : plural;
    page += L"===\n";
    if (rows == 0)
    {
        // No table has been opened yet, so returning here leaves no markup to close.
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
        // The options row comes last, as "[options]" does in the signatures.
        page += ReflectionInfoFormatter::GetDocWikiTableRowString(*extraRow);
    }
    AppendLine(page, L"|}");
}

} // namespace

std::vector<std::wstring> ReflectionInfoFormatter::GetArgumentStringsForSignature(SignaturePosition signature,
                                                                                  const ReflectionInfo& info)
{
    if (const std::optional<std::size_t> own = OwnIndexOf(signature, info))
    {
        return ExtensionTexts(info).ArgumentStrings(*own);
    }
    return ArgumentStringsOfOther(*signature, info);
}

std::wstring ReflectionInfoFormatter::GetSignatureString(SignaturePosition signature,
                                                         const ReflectionInfo& info)
{
    std::wstring text;
    if (const std::optional<std::size_t> own = OwnIndexOf(signature, info))
    {
        ExtensionTexts(info).AppendSignature(text, *own);
        return text;
    }
    text += L'(';
    AppendJoined(text, ArgumentStringsOfOther(*signature, info), L", ");
    text += L')';
    return text;
}

std::wstring ReflectionInfoFormatter::GetPropertyHelpString(const PropertyBase& property)
{
    // Both texts are fetched ahead of the lambda, so running it does not build them again.
    const std::string typeDocName = property.GetTypeDocName();
    const std::wstring detailed = property.GetDetailedDescription();
    std::wstring text;
    QDXCommandsNamespace::Internal::AppendExactly(
        text,
        [&](auto& sink)
        {
            WritePropertyHelp(sink, property.GetName(), typeDocName, property.IsInOrInOut(),
                              property.IsOutOrInOut(), property.GetDescription(), detailed);
        });
    return text;
}

std::vector<std::wstring> ReflectionInfoFormatter::GetDocwikiString(const PropertyBase& property,
                                                                    IDocumentationFormatter& formatter)
{
    // Indexed by the value of Direction, so the words must stay in the order of its enumerators.
    static const wchar_t* const DirectionWords[] = {L"Input", L"Output", L"Input/Output"};
    // The four cells follow the columns of ArgumentTableHeader; a change of order here needs the
    // same change there.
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

    // The values keep the registered name in full. For the command "App.Draw" and the set
    // "ColorValues", the property cell shows "Color" but a value reads "App.Draw.ColorValues.Red".
    const std::wstring prefix = qualifiedName + L'.' + WidenBytes(name) + L'.';
    std::wstring values;
    for (auto value = enumeration.Begin(); value != enumeration.End(); ++value)
    {
        if (value != enumeration.Begin())
        {
            // A line break inside the cell puts each value on its own line without starting a new
            // row.
            values += L"<br>";
        }
        values += prefix;
        AppendWidenedBytes(values, value->first);
    }
    return {formatter.CodeElement(WidenBytes(propertyName)), formatter.CodeElement(values)};
}

// The row marker comes first, then each cell on a line of its own: "a" and "b" give "|-", "|a" and
// "|b". Cell text is written as it is, so markup made by the formatter keeps its effect.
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
    // In wiki markup a leading colon indents the paragraph.
    AppendLine(page, L':' + info.GetDescription());
    // The record gets the wiki formatter here, so the detailed text can use wiki forms of inline
    // code and paragraph breaks.
    const std::wstring detailed = info.GetDetailedDescription(wiki);
    if (!detailed.empty())
    {
        // The empty line is what makes the wiki start a new paragraph for the detailed
        // description.
        page += L'\n';
        AppendLine(page, L':' + detailed);
    }
    page += L'\n';

    AppendLine(page, L"===Signatures===");
    AppendLine(page, L":{| border=\"0\"");
    AppendLine(page, L"|-");
    AppendLine(page, L"|");
    AppendLine(page, L"<source lang=\"javascript\">");
    // One object serves all signatures, so the properties are read once and not again for each
    // line of the loop.
    const ExtensionTexts texts(info);
    const auto signatures = static_cast<std::size_t>(info.GetNumberOfSignatures());
    for (std::size_t signature = 0; signature < signatures; ++signature)
    {
        page += qualifiedName;
        texts.AppendSignature(page, signature);
        page += L'\n';
    }
    AppendLine(page, L"</source>");
    AppendLine(page, L"|}");

    AppendLine(page, L"===Returns===");
    const auto returnValue = info.GetReturnValueProperty();
    PropertyBase returned;
    // A false result means the command returns nothing; only on true is the local property filled
    // and fit to be read.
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
    // The row depends on ContainsOptionalProperties and not on the size of the group, so the table
    // can consist of the options row alone.
    AppendWikiGroup(page, L"Optional Argument", L"Optional Arguments", groups.optional,
                    info.ContainsOptionalProperties() ? &optionsRow : nullptr, wiki);
    // Singular and plural are the same here, so the heading does not vary with the count.
    AppendWikiGroup(page, L"Options Object Properties", L"Options Object Properties", groups.optionsObject,
                    nullptr, wiki);

    AppendLine(page, L"===Enumerated Values===");
    // The page ends here without enumerations, before a table is opened that would need closing.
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
    // The parts "App", "Draw" and "Line" give the name "App.Draw.Line", which the help text then
    // uses for the command.
    AppendJoined(qualifiedName, nameParts, L".");
    return ExtensionTexts(info).HelpString(qualifiedName);
}
