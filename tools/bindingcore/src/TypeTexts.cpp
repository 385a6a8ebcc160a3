// TypeTexts.cpp - The help text and the wiki page of a strong type: its description and its properties.
#include "TypeTexts.h"

#include "ByteWidening_QDX.h"
#include "QDXStrongModule_QDX.h"
#include "StrongTypeBase_QDX.h"
#include "StrongTypeProperty_QDX.h"

using QDXCommandsNamespace::StrongTypeBase;
using QDXCommandsNamespace::StrongTypePropertyBase;
using QDXCommandsNamespace::WidenBytes;

namespace QDXHost
{
namespace
{

// Turns a strong type's description and properties into console help or a wiki page, and indexes
// the registered types by the name those texts use. Both texts gather their property lines through
// VisitProperties, in the property manager's own order. A type without a manager is visited as one
// without properties.
template <class Visit> void VisitProperties(const StrongTypeBase& type, Visit visit)
{
    if (const auto* properties = type.GetPropertyManagerPointer())
    {
        for (auto property = properties->Begin(); property != properties->End(); ++property)
        {
            visit(property->second);
        }
    }
}

} // namespace

std::wstring TypeTextName(const StrongTypeBase& type)
{
    return L"QDX." + WidenBytes(type.GetName());
}

// Needs a getter as well as the missing setter; a property with neither function does not count as
// read-only.
bool IsReadOnly(const StrongTypePropertyBase& property)
{
    return property.GetGetterFunctionPointer() != nullptr && property.GetSetterFunctionPointer() == nullptr;
}

std::wstring TypeHelpText(const StrongTypeBase& type)
{
    std::wstring text = L"Type description: \n  " + type.GetDescription() + L"\n\n";
    // Gathered apart from the heading, so that an empty result can choose "No properties" instead.
    // A read-only property gives a line such as "  size : int (read-only) - Its size."
    std::wstring properties;
    VisitProperties(type,
                    [&](const StrongTypePropertyBase& property)
                    {
                        properties += L"  " + WidenBytes(property.GetName()) + L" : " +
                                      WidenBytes(property.GetTypeName()) +
                                      (IsReadOnly(property) ? L" (read-only)" : L"") + L" - " +
                                      property.GetDescription() + L"\n";
                    });
    return text + (properties.empty() ? L"No properties\n" : L"Properties:\n" + properties);
}

std::wstring TypeWikiPage(const StrongTypeBase& type)
{
    std::wstring page =
        L"__NOTOC__\n===Type Description===\n:" + type.GetDescription() + L"\n\n===Properties===\n";
    std::wstring rows;
    VisitProperties(type,
                    [&](const StrongTypePropertyBase& property)
                    {
                        // "|-" opens a table row; the four cells after it must keep the order of
                        // the header below: Property, Type, Access, Description.
                        rows += L"|-\n|" + WidenBytes(property.GetName()) + L"\n|<tt>" +
                                WidenBytes(property.GetTypeName()) + L"</tt>\n|" +
                                (IsReadOnly(property) ? L"Read-only" : L"Read and write") + L"\n|" +
                                property.GetDescription() + L"\n";
                    });
    if (rows.empty())
    {
        return page + L":None.\n";
    }
    // The header goes on only once there are rows, so a type without properties gets no empty
    // table.
    return page +
           L":{| class=\"wikitable\" width=\"100%\"\n"
           L"!! width=\"150pt\" | Property !! width=\"150pt\" | Type !! width=\"100pt\" | Access !! "
           L"Description\n" +
           rows + L"|}\n";
}

// The map sorts the types by their prefixed name, whatever the order of the modules. It holds
// plain pointers and owns nothing, so it must not outlive the types.
std::map<std::wstring, const StrongTypeBase*>
RegisteredTypes(const std::vector<const QDXStrongModule*>& modules)
{
    std::map<std::wstring, const StrongTypeBase*> types;
    for (const QDXStrongModule* module : modules)
    {
        for (auto type = module->TypesBegin(); type != module->TypesEnd(); ++type)
        {
            // emplace keeps the entry already there, so when two modules register the same name,
            // the earlier module in the list wins.
            types.emplace(TypeTextName(*type->second), type->second);
        }
    }
    return types;
}

} // namespace QDXHost
