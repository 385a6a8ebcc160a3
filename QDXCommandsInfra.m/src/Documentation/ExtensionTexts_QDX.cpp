// ExtensionTexts_QDX.cpp - The argument strings and the help text of one command, read from its schema.
#include "Documentation/ExtensionTexts_QDX.h"

#include "Commands/CommandSchema_QDX.h"
#include "EnumInfo_QDX.h"
#include "IDocumentationFormatter_QDX.h"

#include <algorithm>

using QDXCommandsNamespace::Internal::AppendExactly;
using QDXCommandsNamespace::Internal::Put;
using namespace std::string_view_literals;

namespace
{

std::string TypeDocName(const PropertyModel& property)
{
    return property.GetStrongTypeInstance().GetDocName(false);
}

// Writes one enumeration as two lines, for example "  Lib.Cmd.Color - Fill color" and "    Values:
// Red, Green". An empty description drops the dash along with it. The sink is a template parameter
// because the same code runs once to measure and once to write.
template <class Sink>
void WriteEnumerationHelp(Sink& sink, const EnumInfo& enumeration, const std::wstring& qualifiedName,
                          const std::wstring& description)
{
    Put(sink, L"  ");
    Put(sink, qualifiedName);
    sink.Put(L'.');
    sink.PutWidened(enumeration.GetName());
    if (!description.empty())
    {
        Put(sink, L" - ");
        Put(sink, description);
    }
    Put(sink, L"\n    Values: ");
    for (auto value = enumeration.Begin(); value != enumeration.End(); ++value)
    {
        // The separator goes before every value but the first, so none trails at the end and an
        // empty enumeration leaves just the label.
        if (value != enumeration.Begin())
        {
            Put(sink, L", ");
        }
        sink.PutWidened(value->first);
    }
    sink.Put(L'\n');
}

} // namespace

// Gathers the type name and the help group of each property up front; the writing methods then
// only read them. GroupOf searches the signatures in _properties, which the initializer list has
// already set when the body runs.
ExtensionTexts::ExtensionTexts(const ReflectionInfo& info)
    : _info(info), _settled(info.Settled()), _properties(info.View(_holder))
{
    // Every text names the types of the properties, several times: each is asked for once.
    _texts.reserve(_properties.Properties().size());
    for (const std::shared_ptr<const PropertyModel>& property : _properties.Properties())
    {
        // The model's address is kept as its identity: TypeDocNameOf finds the entry again by
        // comparing pointers, not names.
        _texts.push_back(PropertyText{property.get(), TypeDocName(*property), GroupOf(*property)});
    }
    // WriteHelp prints this name under the same condition, so a command without a return value
    // needs none.
    if (const PropertyModel* returned = _settled.ReturnValue())
    {
        _returnTypeDocName = TypeDocName(*returned);
    }
}

const std::wstring& ExtensionTexts::Description() const
{
    return _settled.Description();
}

std::size_t ExtensionTexts::SignatureCount() const
{
    return _properties.Signatures().size();
}

bool ExtensionTexts::HasOptionalProperties() const
{
    return _properties.HasOptionalProperties();
}

const std::vector<EnumInfo>& ExtensionTexts::Enumerations() const
{
    return _settled.Enumerations();
}

// Gives one string per position of the signature, plus a final "[options]" when the command has
// optional properties. Callers that want the bare arguments have to allow for that extra entry.
std::vector<std::wstring> ExtensionTexts::ArgumentStrings(std::size_t signature) const
{
    const std::size_t size = _properties.ResolvedSignature(signature).properties.size();
    const bool options = _properties.HasOptionalProperties();
    std::vector<std::wstring> arguments;
    arguments.reserve(size + (options ? 1U : 0U));
    for (std::size_t position = 0; position < size; ++position)
    {
        // The string is added first and filled in place, so a position for which WriteArgument
        // writes nothing still has its empty entry and the later ones keep their index.
        arguments.emplace_back();
        AppendExactly(arguments.back(), [&](auto& sink) { WriteArgument(sink, signature, position); });
    }
    if (options)
    {
        arguments.emplace_back(L"[options]");
    }
    return arguments;
}

// Appends behind whatever the text already holds, which lets a caller put the command's name in
// front.
void ExtensionTexts::AppendSignature(std::wstring& text, std::size_t signature) const
{
    AppendExactly(text, [&](auto& sink) { WriteSignature(sink, signature); });
}

std::wstring ExtensionTexts::HelpString(const std::wstring& qualifiedName) const
{
    // Asked once: the function is the feature library's, and both passes must write the same.
    const std::wstring detailed = _info.GetDetailedDescription(IDocumentationFormatter());
    std::wstring text;
    AppendExactly(text, [&](auto& sink) { WriteHelp(sink, qualifiedName, detailed); });
    return text;
}

// A property named by at least one signature is an argument, and IsOptional decides which kind. A
// property in no signature can only be reached through the options object, whatever IsOptional
// says. Optional "width" in the second of two signatures is therefore Group::Optional, not
// Group::OptionsObject.
ExtensionTexts::Group ExtensionTexts::GroupOf(const PropertyModel& property) const
{
    const std::size_t signatures = _properties.Signatures().size();
    for (std::size_t index = 0; index < signatures; ++index)
    {
        const std::vector<const PropertyModel*>& names = _properties.ResolvedSignature(index).properties;
        // The comparison is by address, so a null entry in a resolved signature never matches.
        if (std::find(names.begin(), names.end(), &property) != names.end())
        {
            return property.IsOptional() ? Group::Optional : Group::Required;
        }
    }
    return Group::OptionsObject;
}

std::size_t ExtensionTexts::CountOf(Group group) const
{
    return static_cast<std::size_t>(std::count_if(
        _texts.begin(), _texts.end(), [group](const PropertyText& text) { return text.group == group; }));
}

const std::string& ExtensionTexts::TypeDocNameOf(const PropertyModel& property) const
{
    for (const PropertyText& text : _texts)
    {
        if (text.model == &property)
        {
            return text.typeDocName;
        }
    }
    // A model without an entry in _texts gets the return type's name, so pass only properties of
    // this command or its return value.
    return _returnTypeDocName;
}

template <class Sink>
void ExtensionTexts::WriteArgument(Sink& sink, std::size_t signature, std::size_t position) const
{
    // The same position indexes the resolved models here and the spelled names below, so the two
    // lists must run in parallel.
    const PropertyModel* property = _properties.ResolvedSignature(signature).properties[position];
    // A name that resolved to no property has no type to show, so nothing is written for it.
    if (property == nullptr)
    {
        return;
    }
    // Brackets mark an optional argument: a double named "radius" gives "[double radius]", and
    // "double radius" when it is required.
    const bool optional = property->IsOptional();
    if (optional)
    {
        sink.Put(L'[');
    }
    sink.PutWidened(TypeDocNameOf(*property));
    sink.Put(L' ');
    // The name as the signature spells it.
    sink.PutWidened(_properties.Signatures()[signature].Begin()[position]);
    if (optional)
    {
        sink.Put(L']');
    }
}

// Produces the parenthesised list only; the caller writes the command's name. One required and one
// optional argument plus options give "(double a, [double b], [options])".
template <class Sink> void ExtensionTexts::WriteSignature(Sink& sink, std::size_t signature) const
{
    const std::vector<const PropertyModel*>& properties = _properties.ResolvedSignature(signature).properties;
    sink.Put(L'(');
    for (std::size_t position = 0; position < properties.size(); ++position)
    {
        if (position != 0)
        {
            Put(sink, L", ");
        }
        WriteArgument(sink, signature, position);
    }
    if (_properties.HasOptionalProperties())
    {
        // The comma depends on whether an argument came before, so a signature without arguments
        // reads "([options])".
        if (properties.empty())
        {
            Put(sink, L"[options]");
        }
        else
        {
            Put(sink, L", [options]");
        }
    }
    sink.Put(L')');
}

template <class Sink> void ExtensionTexts::WritePropertyHelpLine(Sink& sink, const PropertyText& text) const
{
    const PropertyDescriptor& descriptor = text.model->Descriptor();
    Put(sink, L"  ");
    // The two flags are independent: an InOut property passes true for both input and output.
    WritePropertyHelp(sink, descriptor.name, text.typeDocName,
                      descriptor.inOut == PropertyBase::In || descriptor.inOut == PropertyBase::InOut,
                      text.model->IsOutOrInOut(), descriptor.description.Get(),
                      descriptor.detailedDescription.Get());
    sink.Put(L'\n');
}

template <class Sink>
void ExtensionTexts::WriteHelpGroup(Sink& sink, Group group, std::wstring_view singular,
                                    std::wstring_view plural, const std::wstring* optionsOf) const
{
    // The options line counts although no property stands behind it. With no optional arguments
    // but an options object, lines is 1, so the group still appears, under the singular heading;
    // two optional arguments and the options object make 3 and the plural.
    const std::size_t lines = CountOf(group) + (optionsOf != nullptr ? 1U : 0U);
    if (lines == 0)
    {
        return;
    }
    Put(sink, lines == 1 ? singular : plural);
    sink.Put(L'\n');
    for (const PropertyText& text : _texts)
    {
        if (text.group == group)
        {
            WritePropertyHelpLine(sink, text);
        }
    }
    // The options object comes after the properties of the group, as it comes last in a signature.
    if (optionsOf != nullptr)
    {
        Put(sink, L"  options (input) - Options object created by ");
        Put(sink, *optionsOf);
        Put(sink, L".createOptions()\n");
    }
    // The blank line separates this group from the next; a skipped group returns earlier and
    // leaves no gap.
    sink.Put(L'\n');
}

// Runs twice for each help text, first to measure and then to write into storage of that size
// without checks. Whatever is added here must therefore depend only on state that stays the same
// between the two runs, or the second would write past the end.
template <class Sink>
void ExtensionTexts::WriteHelp(Sink& sink, const std::wstring& qualifiedName,
                               const std::wstring& detailed) const
{
    Put(sink, L"Command description: \n  ");
    Put(sink, _settled.Description());
    sink.Put(L'\n');
    if (!detailed.empty())
    {
        Put(sink, L"\n  ");
        Put(sink, detailed);
        sink.Put(L'\n');
    }

    const std::size_t signatures = _properties.Signatures().size();
    // Zero signatures also take the plural heading, with no lines below it.
    if (signatures == 1)
    {
        Put(sink, L"\nSignature:\n");
    }
    else
    {
        Put(sink, L"\nSignatures:\n");
    }
    for (std::size_t signature = 0; signature < signatures; ++signature)
    {
        Put(sink, L"  ");
        Put(sink, qualifiedName);
        WriteSignature(sink, signature);
        sink.Put(L'\n');
    }

    // Both branches end with an empty line, so the argument groups that follow start in the same
    // way with or without a return value.
    if (const PropertyModel* returned = _settled.ReturnValue())
    {
        Put(sink, L"\nReturn value:\n  Type: ");
        sink.PutWidened(_returnTypeDocName);
        Put(sink, L"\n  Description: ");
        Put(sink, returned->Descriptor().description.Get());
        Put(sink, L"\n\n");
    }
    else
    {
        Put(sink, L"\nNo return value\n\n");
    }

    WriteHelpGroup(sink, Group::Required, L"Argument:"sv, L"Arguments:"sv, nullptr);
    // Only this group receives the command's name, and only when there are optional properties:
    // the options object is itself an optional argument. The properties it carries that no
    // signature names follow in the group after it.
    WriteHelpGroup(sink, Group::Optional, L"Optional Argument:"sv, L"Optional Arguments:"sv,
                   _properties.HasOptionalProperties() ? &qualifiedName : nullptr);
    WriteHelpGroup(sink, Group::OptionsObject, L"Options Object Property:"sv, L"Options Object Properties:"sv,
                   nullptr);

    const std::vector<EnumInfo>& enumerations = _settled.Enumerations();
    // The heading is left out when there is nothing to list, since no later text depends on it.
    if (!enumerations.empty())
    {
        Put(sink, L"Enumerated Values:\n");
        for (const EnumInfo& enumeration : enumerations)
        {
            WriteEnumerationHelp(sink, enumeration, qualifiedName, enumeration.GetDescription());
        }
    }
}
