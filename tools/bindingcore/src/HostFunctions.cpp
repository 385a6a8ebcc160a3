// HostFunctions.cpp - App.print, App.help and App.dump, whatever engine calls them.
#include "HostFunctions.h"

#include "ScriptTypeError.h"

#include "QDXStrongModule_QDX.h"
#include "StrongTypeBase_QDX.h"

namespace QDXHost
{

// Carries out the host's script functions on wide strings and weak values, so an engine has to
// convert its own values before calling.
void HostFunctions::Print(QDXHostKit::ConsoleApplicationServices& application,
                          const std::vector<std::wstring>& texts)
{
    std::wstring line;
    for (std::size_t index = 0; index < texts.size(); ++index)
    {
        // No blank precedes the first text: "a" and "b" give "a b", and an empty list prints a
        // bare newline.
        line += (index == 0 ? L"" : L" ") + texts[index];
    }
    application.Print(line + L"\n");
}

std::wstring HostFunctions::Help(const std::wstring& name)
{
    return QDXStrongModule::FindExtensionHelpString(name);
}

std::wstring HostFunctions::Dump(const std::shared_ptr<WeakValue>& value)
{
    const auto* type = QDXCommandsNamespace::StrongTypeBase::GetInstanceFromName(value->GetRootName());
    // Two cases fail: a value with no type, and a type name without a registered strong type.
    if (value->HasNoType() || type == nullptr)
    {
        throw ScriptTypeError("App.dump needs a value of a strong type; " +
                              std::string(value->HasNoType() ? "undefined and null have" : "this value has") +
                              " none.");
    }
    // A non-const pointer to the same WeakValue, since the parameter is const.
    std::shared_ptr<WeakValue> dumped = value;
    return type->DumpUsingWeakValue(dumped);
}

} // namespace QDXHost
