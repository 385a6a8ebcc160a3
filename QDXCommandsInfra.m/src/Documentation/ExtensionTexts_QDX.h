// ExtensionTexts_QDX.h - The argument strings and the help text of one command, read from its schema.
#pragma once

#include "Documentation/ExactText_QDX.h"
#include "ReflectionInfo_QDX.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CommandSchema;
class PropertyModel;

/// The one-line help of a property: "a : int (input) - First value", then two blanks and the detailed
/// description when there is one.
template <class Sink>
void WritePropertyHelp(Sink& sink, const std::string& name, const std::string& typeDocName, bool in, bool out,
                       const std::wstring& description, const std::wstring& detailedDescription)
{
    using QDXCommandsNamespace::Internal::Put;
    sink.PutWidened(name);
    Put(sink, L" : ");
    sink.PutWidened(typeDocName);
    if (in && !out)
    {
        Put(sink, L" (input) - ");
    }
    else if (out && !in)
    {
        Put(sink, L" (output) - ");
    }
    else
    {
        Put(sink, L" (input/output) - ");
    }
    Put(sink, description);
    if (!detailedDescription.empty())
    {
        Put(sink, L"  ");
        Put(sink, detailedDescription);
    }
}

/// What registration tells the application and the help map about one command, written from the
/// record's schema without property handles, each text grown once to its exact size. The record must
/// outlive this object.
class ExtensionTexts
{
public:
    explicit ExtensionTexts(const ReflectionInfo& info);

    const std::wstring& Description() const;
    std::size_t SignatureCount() const;
    bool HasOptionalProperties() const;
    const std::vector<EnumInfo>& Enumerations() const;

    /// For the signature of that index: "int a", "[double b]", empty for a name that is no property;
    /// then "[options]" when the command has optional properties.
    std::vector<std::wstring> ArgumentStrings(std::size_t signature) const;
    /// "(" + the argument strings joined by ", " + ")".
    void AppendSignature(std::wstring& text, std::size_t signature) const;
    /// The plain help text of the command called by scripts as qualifiedName.
    std::wstring HelpString(const std::wstring& qualifiedName) const;

private:
    enum class Group
    {
        Required,
        Optional,
        OptionsObject
    };

    /// What the texts show of one property, read from its model once.
    struct PropertyText
    {
        const PropertyModel* model;
        std::string typeDocName;
        Group group;
    };

    Group GroupOf(const PropertyModel& property) const;
    std::size_t CountOf(Group group) const;
    const std::string& TypeDocNameOf(const PropertyModel& property) const;
    template <class Sink> void WritePropertyHelpLine(Sink& sink, const PropertyText& text) const;
    template <class Sink> void WriteArgument(Sink& sink, std::size_t signature, std::size_t position) const;
    template <class Sink> void WriteSignature(Sink& sink, std::size_t signature) const;
    template <class Sink>
    void WriteHelpGroup(Sink& sink, Group group, std::wstring_view singular, std::wstring_view plural,
                        const std::wstring* optionsOf) const;
    template <class Sink>
    void WriteHelp(Sink& sink, const std::wstring& qualifiedName, const std::wstring& detailed) const;

    const ReflectionInfo& _info;
    /// Description, return value and enumerations.
    const CommandSchema& _settled;
    /// The properties as the record has them now, and the signatures resolved to them. It differs from
    /// the settled schema only once the record's mutable properties were handed out; then the holder
    /// keeps it.
    std::shared_ptr<const CommandSchema> _holder;
    const CommandSchema& _properties;
    /// In the order of the properties.
    std::vector<PropertyText> _texts;
    std::string _returnTypeDocName;
};
