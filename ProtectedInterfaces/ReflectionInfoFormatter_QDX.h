// ReflectionInfoFormatter_QDX.h - Wiki pages and help texts of commands, built from their reflection records.
#pragma once

#include "IDocumentationFormatter_QDX.h"
#include "QDXExport_QDX.h"
#include "ReflectionInfo_QDX.h"

#include <string>
#include <vector>

/// Text for people about one command: a wiki page, the plain help text handed to the application, and
/// the pieces both are made of. The output depends only on the record and the name given; names are
/// widened byte by byte.
class QDX_API ReflectionInfoFormatter
{
public:
    using SignaturePosition = std::vector<ArgumentList>::const_iterator;

    /// One argument string per name of the signature ("int a", "[double b]", empty for a name the record
    /// does not hold), then "[options]" when the record has optional properties.
    static std::vector<std::wstring> GetArgumentStringsForSignature(SignaturePosition signature,
                                                                    const ReflectionInfo& info);
    /// "(" + the argument strings joined by ", " + ")".
    static std::wstring GetSignatureString(SignaturePosition signature, const ReflectionInfo& info);
    /// "a : int (input) - First value", then two blanks and the detailed description when there is one.
    static std::wstring GetPropertyHelpString(const PropertyBase& property);
    /// The four wiki table cells of a property: name, type, direction, description.
    static std::vector<std::wstring> GetDocwikiString(const PropertyBase& property,
                                                      IDocumentationFormatter& formatter);
    /// The two wiki table cells of an enumeration: the property it serves and its qualified values.
    static std::vector<std::wstring> GetDocwikiString(const EnumInfo& enumeration,
                                                      const std::wstring& qualifiedName,
                                                      IDocumentationFormatter& formatter);
    /// The line "|-", then one line "|" + cell per cell.
    static std::wstring GetDocWikiTableRowString(std::vector<std::wstring>& cells);
    /// The whole wiki page of the command called by scripts as qualifiedName.
    static std::wstring GetDocwikiString(const ReflectionInfo& info, const std::wstring& qualifiedName);
    /// The whole plain help text; the qualified name is the name parts joined by ".".
    static std::wstring GetExtensionHelpString(const ReflectionInfo& info,
                                               const std::vector<std::wstring>& nameParts);
};
