// ExtensionTexts_QDX.h - The argument strings and the help text of one command, read from its schema.
#pragma once

#include "ReflectionInfo_QDX.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class CommandSchema;
class PropertyModel;

/// The one-line help of a property: "a : int (input) - First value", then two blanks and the detailed
/// description when there is one.
void AppendPropertyHelpLine(std::wstring& text, const std::string& name, const std::string& typeDocName,
                            bool in, bool out, const std::wstring& description,
                            const std::wstring& detailedDescription);

/// What registration tells the application and the help map about one command, written from the
/// record's schema without property handles. The record must outlive this object.
class ExtensionTexts
{
public:
    explicit ExtensionTexts(const ReflectionInfo& info);

    /// "int a", "[double b]", empty for a name that is no property; then "[options]" when the command
    /// has optional properties.
    std::vector<std::wstring> ArgumentStrings(const ArgumentList& signature) const;
    /// "(" + the argument strings joined by ", " + ")".
    void AppendSignature(std::wstring& text, const ArgumentList& signature) const;
    /// The plain help text of the command called by scripts as qualifiedName.
    std::wstring HelpString(const std::wstring& qualifiedName) const;

private:
    enum class Group
    {
        Required,
        Optional,
        OptionsObject
    };

    Group GroupOf(const PropertyModel& property) const;
    std::size_t CountOf(Group group) const;
    void AppendArgument(std::wstring& text, const std::string& name) const;
    void AppendHelpGroup(std::wstring& text, Group group, const wchar_t* singular, const wchar_t* plural,
                         const std::wstring* extraLine) const;
    void WriteHelp(std::wstring& text, const std::wstring& qualifiedName) const;

    const ReflectionInfo& _info;
    /// Description, signatures, return value and enumerations.
    const CommandSchema& _settled;
    /// The properties as the record has them now, which differs from the settled schema only once its
    /// mutable properties were handed out; then the holder keeps them.
    std::shared_ptr<const CommandSchema> _holder;
    const CommandSchema& _properties;
};
