// Interfaces.cpp - The out-of-line parts of the interfaces an engine adapter implements.
#include "ScriptArguments.h"
#include "ScriptEngineAdapter.h"
#include "ScriptValueReader.h"
#include "ScriptValueWriter.h"

namespace QDXHost
{

bool ScriptArguments::AcceptsWriteBack(const std::wstring& /*key*/) const
{
    return true;
}
ScriptEngineAdapter::~ScriptEngineAdapter() = default;

bool ScriptEngineAdapter::MakeObjectsStrict(const std::vector<StrictObject>& objects, std::string& failure)
{
    return EvaluateStartupCode(StrictEnumerations::StartupCode(objects), "strict enumerations", failure);
}

} // namespace QDXHost
