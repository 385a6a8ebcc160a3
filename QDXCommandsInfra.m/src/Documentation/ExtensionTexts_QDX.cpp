// ExtensionTexts_QDX.cpp - The argument strings and the help text of one command, read from its schema.
#include "Documentation/ExtensionTexts_QDX.h"

#include "ByteWidening_QDX.h"
#include "Commands/CommandSchema_QDX.h"
#include "EnumInfo_QDX.h"
#include "IDocumentationFormatter_QDX.h"

#include <algorithm>
#include <utility>

using QDXCommandsNamespace::AppendWidenedBytes;

namespace
{

// Literals by their known length: the text is written piece by piece, and most pieces are literals.
template <std::size_t N> void Put(std::wstring& text, const wchar_t (&literal)[N])
{
    text.append(literal, N - 1);
}

const wchar_t Indent[] = L"  ";

void AppendTypeDocName(std::wstring& text, const PropertyModel& property)
{
    AppendWidenedBytes(text, property.GetStrongTypeInstance().GetDocName(false));
}

void AppendPropertyHelp(std::wstring& text, const PropertyModel& property)
{
    const PropertyDescriptor& descriptor = property.Descriptor();
    AppendPropertyHelpLine(text, descriptor.name, property.GetStrongTypeInstance().GetDocName(false),
                           descriptor.inOut == PropertyBase::In || descriptor.inOut == PropertyBase::InOut,
                           property.IsOutOrInOut(), descriptor.description.Get(),
                           descriptor.detailedDescription.Get());
}

void AppendEnumerationHelp(std::wstring& text, const EnumInfo& enumeration, const std::wstring& qualifiedName)
{
    Put(text, Indent);
    text += qualifiedName;
    text += L'.';
    AppendWidenedBytes(text, enumeration.GetName());
    const std::wstring description = enumeration.GetDescription();
    if (!description.empty())
    {
        Put(text, L" - ");
        text += description;
    }
    text += L'\n';
    Put(text, Indent);
    Put(text, Indent);
    Put(text, L"Values: ");
    for (auto value = enumeration.Begin(); value != enumeration.End(); ++value)
    {
        if (value != enumeration.Begin())
        {
            Put(text, L", ");
        }
        AppendWidenedBytes(text, value->first);
    }
    text += L'\n';
}

// A buffer that keeps its capacity from one help text to the next, so that each text is written without
// growing and then copied out at its exact size. A nested call finds it taken and uses one of its own.
class ScratchText
{
public:
    ScratchText() { _text.swap(Kept()); }
    ~ScratchText()
    {
        _text.clear();
        _text.swap(Kept());
    }
    ScratchText(const ScratchText&) = delete;
    ScratchText& operator=(const ScratchText&) = delete;

    std::wstring& Text() { return _text; }

private:
    static std::wstring& Kept()
    {
        thread_local std::wstring kept;
        return kept;
    }

    std::wstring _text;
};

} // namespace

void AppendPropertyHelpLine(std::wstring& text, const std::string& name, const std::string& typeDocName,
                            bool in, bool out, const std::wstring& description,
                            const std::wstring& detailedDescription)
{
    AppendWidenedBytes(text, name);
    Put(text, L" : ");
    AppendWidenedBytes(text, typeDocName);
    if (in && !out)
    {
        Put(text, L" (input)");
    }
    else if (out && !in)
    {
        Put(text, L" (output)");
    }
    else
    {
        Put(text, L" (input/output)");
    }
    Put(text, L" - ");
    text += description;
    if (!detailedDescription.empty())
    {
        Put(text, Indent);
        text += detailedDescription;
    }
}

ExtensionTexts::ExtensionTexts(const ReflectionInfo& info)
    : _info(info), _settled(info.Settled()), _properties(info.View(_holder))
{
}

std::vector<std::wstring> ExtensionTexts::ArgumentStrings(const ArgumentList& signature) const
{
    std::vector<std::wstring> arguments;
    const bool options = _properties.HasOptionalProperties();
    arguments.reserve(static_cast<std::size_t>(signature.GetSize()) + (options ? 1U : 0U));
    for (auto name = signature.Begin(); name != signature.End(); ++name)
    {
        arguments.emplace_back();
        AppendArgument(arguments.back(), *name);
    }
    if (options)
    {
        arguments.emplace_back(L"[options]");
    }
    return arguments;
}

void ExtensionTexts::AppendSignature(std::wstring& text, const ArgumentList& signature) const
{
    text += L'(';
    for (auto name = signature.Begin(); name != signature.End(); ++name)
    {
        if (name != signature.Begin())
        {
            Put(text, L", ");
        }
        AppendArgument(text, *name);
    }
    if (_properties.HasOptionalProperties())
    {
        if (signature.GetSize() == 0)
        {
            Put(text, L"[options]");
        }
        else
        {
            Put(text, L", [options]");
        }
    }
    text += L')';
}

std::wstring ExtensionTexts::HelpString(const std::wstring& qualifiedName) const
{
    ScratchText scratch;
    WriteHelp(scratch.Text(), qualifiedName);
    return scratch.Text();
}

ExtensionTexts::Group ExtensionTexts::GroupOf(const PropertyModel& property) const
{
    const std::size_t signatures = _properties.Signatures().size();
    for (std::size_t index = 0; index < signatures; ++index)
    {
        const std::vector<const PropertyModel*>& names = _properties.ResolvedSignature(index).properties;
        if (std::find(names.begin(), names.end(), &property) != names.end())
        {
            return property.IsOptional() ? Group::Optional : Group::Required;
        }
    }
    return Group::OptionsObject;
}

std::size_t ExtensionTexts::CountOf(Group group) const
{
    std::size_t count = 0;
    for (const std::shared_ptr<const PropertyModel>& property : _properties.Properties())
    {
        count += GroupOf(*property) == group ? 1U : 0U;
    }
    return count;
}

void ExtensionTexts::AppendArgument(std::wstring& text, const std::string& name) const
{
    const PropertyModel* property = _properties.FindProperty(name);
    if (property == nullptr)
    {
        return;
    }
    const bool optional = property->IsOptional();
    if (optional)
    {
        text += L'[';
    }
    AppendTypeDocName(text, *property);
    text += L' ';
    AppendWidenedBytes(text, name);
    if (optional)
    {
        text += L']';
    }
}

void ExtensionTexts::AppendHelpGroup(std::wstring& text, Group group, const wchar_t* singular,
                                     const wchar_t* plural, const std::wstring* extraLine) const
{
    const std::size_t lines = CountOf(group) + (extraLine != nullptr ? 1U : 0U);
    if (lines == 0)
    {
        return;
    }
    text += lines == 1 ? singular : plural;
    text += L'\n';
    for (const std::shared_ptr<const PropertyModel>& property : _properties.Properties())
    {
        if (GroupOf(*property) == group)
        {
            Put(text, Indent);
            AppendPropertyHelp(text, *property);
            text += L'\n';
        }
    }
    if (extraLine != nullptr)
    {
        Put(text, Indent);
        text += *extraLine;
        text += L'\n';
    }
    text += L'\n';
}

void ExtensionTexts::WriteHelp(std::wstring& text, const std::wstring& qualifiedName) const
{
    Put(text, L"Command description: \n");
    Put(text, Indent);
    text += _settled.Description();
    text += L'\n';
    const std::wstring detailed = _info.GetDetailedDescription(IDocumentationFormatter());
    if (!detailed.empty())
    {
        text += L'\n';
        Put(text, Indent);
        text += detailed;
        text += L'\n';
    }
    text += L'\n';

    const std::vector<ArgumentList>& signatures = _settled.Signatures();
    if (signatures.size() == 1)
    {
        Put(text, L"Signature:\n");
    }
    else
    {
        Put(text, L"Signatures:\n");
    }
    for (const ArgumentList& signature : signatures)
    {
        Put(text, Indent);
        text += qualifiedName;
        AppendSignature(text, signature);
        text += L'\n';
    }
    text += L'\n';

    if (const PropertyModel* returned = _settled.ReturnValue())
    {
        Put(text, L"Return value:\n");
        Put(text, Indent);
        Put(text, L"Type: ");
        AppendTypeDocName(text, *returned);
        text += L'\n';
        Put(text, Indent);
        Put(text, L"Description: ");
        text += returned->Descriptor().description.Get();
        text += L'\n';
    }
    else
    {
        Put(text, L"No return value\n");
    }
    text += L'\n';

    AppendHelpGroup(text, Group::Required, L"Argument:", L"Arguments:", nullptr);
    if (_properties.HasOptionalProperties())
    {
        std::wstring optionsLine = L"options (input) - Options object created by ";
        optionsLine += qualifiedName;
        Put(optionsLine, L".createOptions()");
        AppendHelpGroup(text, Group::Optional, L"Optional Argument:", L"Optional Arguments:", &optionsLine);
    }
    else
    {
        AppendHelpGroup(text, Group::Optional, L"Optional Argument:", L"Optional Arguments:", nullptr);
    }
    AppendHelpGroup(text, Group::OptionsObject, L"Options Object Property:", L"Options Object Properties:",
                    nullptr);

    const std::vector<EnumInfo>& enumerations = _settled.Enumerations();
    if (!enumerations.empty())
    {
        Put(text, L"Enumerated Values:\n");
        for (const EnumInfo& enumeration : enumerations)
        {
            AppendEnumerationHelp(text, enumeration, qualifiedName);
        }
    }
}
