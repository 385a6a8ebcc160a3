// ScriptEngineAdapter.h - What the binding core asks of an engine while a host starts and writes --dts.
#pragma once

#include "BoundExtension.h"
#include "ScriptValueReader.h"
#include "StrictEnumerations.h"

#include "ConsoleApplicationServices.h"

#include <functional>
#include <string>
#include <vector>

namespace QDXHost
{

/// One engine's side of the start-up; BindingSession::Start calls it in the host's order.
class ScriptEngineAdapter
{
public:
    virtual ~ScriptEngineAdapter();

    /// Defines the function at extension.namePath, creating missing namespace objects on the way as
    /// read-only, enumerable, configurable properties (MakeObjectsStrict replaces them); a name already
    /// defined there is kept. The function calls ExtensionCall::Call, or ExtensionCall::CreateOptions when
    /// extension.isOptionsConstructor, and ScriptValueReader::Extension of it returns &extension.
    virtual void DefineExtension(const BoundExtension& extension) = 0;

    /// App.print, App.help and App.dump on the object App, through HostFunctions, and App.expectResult
    /// through JournalCheck.
    virtual void DefineHostFunctions(QDXHostKit::ConsoleApplicationServices& application) = 0;

    /// Runs start-up code as a program in the global scope; false, with the failure as the host prints
    /// it ("file:line: text", then the details, each line ended, in UTF-8), when it throws.
    virtual bool EvaluateStartupCode(const std::wstring& code, const std::string& name,
                                     std::string& failure) = 0;

    /// Puts each object behind a proxy, as StrictEnumerations says; false, with the failure
    /// as for EvaluateStartupCode, when that fails. By default it evaluates StrictEnumerations::StartupCode.
    virtual bool MakeObjectsStrict(const std::vector<StrictObject>& objects, std::string& failure);

    /// Visits the global property of that name; visits nothing when there is none.
    virtual void VisitGlobal(const std::string& name,
                             const std::function<void(const ScriptValueReader&)>& visit) = 0;
};

} // namespace QDXHost
