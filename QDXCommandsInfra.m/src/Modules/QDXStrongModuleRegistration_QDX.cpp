// QDXStrongModuleRegistration_QDX.cpp - Announcing extensions to the application; their help and
// constructors.
#include "QDXStrongModule_QDX.h"

#include "ByteWidening_QDX.h"
#include "CommandBase_QDX.h"
#include "Documentation/ExtensionTexts_QDX.h"
#include "EnumInfo_QDX.h"
#include "IQDXApplicationCoreServices_QDX.h"
#include "QDXContract_QDX.h"
#include "QDXServiceSetCollectionBase_QDX.h"
#include "ReflectionInfo_QDX.h"
#include "StringConversion_QDX.h"

#include <cstddef>
#include <stdexcept>
#include <utility>

namespace
{

using QDXCommandsNamespace::WidenBytes;

// The path serves as a stack: each name pushed for an announcement is popped again, so on normal
// return it is as it came in. RegisterCommandInfoWithApp relies on this, since it joins the same
// path into the full name afterwards.
void AnnounceToApplication(IQDXApplicationCoreServices& application, std::vector<std::wstring>& namePath,
                           const ExtensionTexts& texts)
{
    // Each signature is announced separately under the same path, so an extension with several
    // appears several times.
    for (std::size_t signature = 0; signature < texts.SignatureCount(); ++signature)
    {
        application.AddExtensionInfo(namePath, texts.ArgumentStrings(signature), texts.Description());
    }
    if (texts.HasOptionalProperties())
    {
        namePath.emplace_back(L"createOptions");
        application.AddExtensionInfo(namePath, {}, L"Creates an options object.");
        namePath.pop_back();
    }
    std::vector<std::string> valueNames;
    for (const EnumInfo& enumeration : texts.Enumerations())
    {
        // For the path A, B and an enumeration E with the value V, the application is told of A,
        // B, E, V. The inner pop makes room for the next value, the outer one for the next
        // enumeration.
        namePath.push_back(WidenBytes(enumeration.GetName()));
        enumeration.GetValueNames(valueNames);
        for (const std::string& valueName : valueNames)
        {
            namePath.push_back(WidenBytes(valueName));
            application.AddObjectInfo(namePath, std::wstring());
            namePath.pop_back();
        }
        namePath.pop_back();
    }
}

std::wstring JoinWithDots(const std::vector<std::wstring>& namePath)
{
    // Starting from the element count allows one dot per element, one more than is needed: "App"
    // and "Line" reserve 2 + 3 + 4 = 9 for the 8 characters of "App.Line". An empty path starts at
    // 0 and gives an empty string.
    std::size_t length = namePath.size();
    for (const std::wstring& element : namePath)
    {
        length += element.size();
    }
    std::wstring joined;
    joined.reserve(length);
    for (std::size_t i = 0; i < namePath.size(); ++i)
    {
        if (i != 0)
        {
            joined += L'.';
        }
        joined += namePath[i];
    }
    return joined;
}

std::string DuplicateExtensionMessage(const std::wstring& fullName, const char* registration)
{
    return "Duplicate extension name (" + ConvertFromWStringToString(fullName) + ") found during extension " +
           registration + " registration.";
}

} // namespace

// Announces one extension, then records its help text and its construction function in the
// process-wide maps. Only the name is taken from the iterator; the command and the function are
// looked up again in this module. A full name can be recorded once, and a second attempt throws.
void QDXStrongModule::RegisterCommandInfoWithApp(const ExtensionMap::const_iterator& extension) const
{
    std::vector<std::string> namespacePath;
    GetNamespacePath(namespacePath);
    std::vector<std::wstring> namePath;
    namePath.reserve(namespacePath.size() + 1);
    for (const std::string& element : namespacePath)
    {
        namePath.push_back(WidenBytes(element));
    }
    namePath.push_back(WidenBytes(extension->first));

    // This command is never run; it is built only so that its reflection info can be read. A name
    // this module does not know therefore throws before anything is announced.
    const std::shared_ptr<CommandBase> command = ConstructCommand(extension->first);

    QDXServiceSetCollectionBase* collection = GetServiceSetCollection();
    // A missing collection and a collection without the service both end as a null application.
    // That is an error only with contract checks on; otherwise the announcement is skipped and the
    // maps are still filled.
    IQDXApplicationCoreServices* application =
        collection != nullptr ? collection->QueryServiceSet<IQDXApplicationCoreServices>() : nullptr;
    if (application == nullptr && QDXContractChecksOn)
    {
        throw std::runtime_error("NULL pApplicationCoreServices");
    }
    // Read from the record only now, so that the record's own failures come after the application's.
    const ExtensionTexts texts(command->GetReflectionInfo());
    if (application != nullptr)
    {
        AnnounceToApplication(*application, namePath, texts);
    }

    // Both maps are made by the first extension announced and deleted by the module destructor
    // once no module map is left.
    if (_pExtensionHelp == nullptr)
    {
        _pExtensionHelp = new ExtensionHelpMap();
    }
    if (_pExtensionConstructFunctionMap == nullptr)
    {
        _pExtensionConstructFunctionMap = new ExtensionConstructFunctionMap();
    }
    // With 10 names held and 5 extensions in this module, room is made for 15. Entries for
    // createOptions come on top of that, so the help map may still grow.
    if (extension == _extensions.begin())
    {
        // Hosts announce a module's extensions in order: room for all of them at once spares the maps
        // rehashing entries that are no longer in the cache.
        _pExtensionHelp->reserve(_pExtensionHelp->size() + _extensions.size());
        _pExtensionConstructFunctionMap->reserve(_pExtensionConstructFunctionMap->size() +
                                                 _extensions.size());
    }

    std::wstring fullName = JoinWithDots(namePath);
    // Each map is searched once: the entry made by the check is the one that is filled.
    const auto help = _pExtensionHelp->try_emplace(fullName);
    if (!help.second)
    {
        throw std::invalid_argument(DuplicateExtensionMessage(fullName, "help"));
    }
    // The entry exists before its text does. If building the text throws, the empty entry is taken
    // out again, so a later attempt is not refused as a duplicate.
    try
    {
        help.first->second = texts.HelpString(fullName);
    }
    catch (...)
    {
        _pExtensionHelp->erase(help.first);
        throw;
    }
    // Unlike the extension's own name, this one is not checked for duplicates: text already stored
    // under it is overwritten.
    if (texts.HasOptionalProperties())
    {
        std::wstring text = L"Creates options object for the ";
        text += fullName;
        text += L" extension.";
        (*_pExtensionHelp)[fullName + L".createOptions"] = std::move(text);
    }

    // The function stored is this module's, whichever map the iterator came from.
    const auto ownEntry = _extensions.find(extension->first);
    if (ownEntry == _extensions.end())
    {
        throw std::logic_error("Attempted to access non-existent construction function by name (" +
                               ConvertFromWStringToString(fullName));
    }
    // try_emplace leaves the name alone when it does not insert, so the message can still use it.
    if (!_pExtensionConstructFunctionMap
             ->try_emplace(std::move(fullName), RegisteredConstruction{ownEntry->second, _schemas})
             .second)
    {
        throw std::invalid_argument(DuplicateExtensionMessage(fullName, "construct function"));
    }
}

// Only a missing map throws. An unknown name gets a hint as its answer, so callers cannot tell
// from the return alone whether the text is real help.
std::wstring QDXStrongModule::FindExtensionHelpString(const std::wstring& fullName)
{
    if (_pExtensionHelp == nullptr)
    {
        throw std::logic_error("Extension help map has not been initialized.");
    }
    auto entry = _pExtensionHelp->find(fullName);
    if (entry != _pExtensionHelp->end())
    {
        return entry->second;
    }
    // The tests run from the plainest mistake on: "Line" has no dot and so lacks its extension
    // part, while "A.b.createOptions" is dotted and gets the reply about options objects below.
    if (fullName.find(L'.') == std::wstring::npos)
    {
        return L"We are not able to find this extension. Did you forget to type the extension name?";
    }
    if (fullName.find(L"createOptions") != std::wstring::npos)
    {
        return fullName + L" does not exist.  No options object is required for the corresponding extension.";
    }
    return L"We are not able to find this extension. Is the spelling correct?";
}
