// NodeEngineAdapter.cpp - The Node side of a host's start-up: the namespace on the global object.
#include "NodeEngineAdapter.h"

#include "HeldValues.h"
#include "NamespaceFunctions.h"
#include "NodeApi.h"
#include "NodeValueReader.h"
#include "StrictProxies.h"

#include "BoundExtension.h"

#include "Utf8Text.h"

#include <algorithm>

using QDXHost::BoundExtension;

namespace QDXNode
{
namespace
{

// Puts native functions on the global object under paths of names and runs start-up code against
// them. DefineExtension records the first name of each path; EvaluateStartupCode passes the
// current values of those names as arguments, and TopLevel copies them into a new object, so both
// cover only what was recorded before the call. Script failures in start-up code or while making
// objects strict come back as text through TakeFailure.
constexpr auto ReadOnly = static_cast<napi_property_attributes>(napi_enumerable | napi_configurable);

// Without napi_writable a plain assignment cannot replace the property, but being configurable it
// can still be redefined or deleted.
void DefineReadOnly(napi_env env, napi_value object, napi_value name, napi_value value)
{
    const napi_property_descriptor property = {nullptr, name,  nullptr,  nullptr,
                                               nullptr, value, ReadOnly, nullptr};
    Check(napi_define_properties(env, object, 1, &property));
}

// The object at the end of the first length names, creating the missing ones.
napi_value Namespace(napi_env env, const std::vector<std::wstring>& path, std::size_t length)
{
    // With length 0 the result is the global object itself, so a path of one name is defined
    // directly on it. For the path A, B, f and length 2 it is the object A.B.
    napi_value object = Global(env);
    for (std::size_t i = 0; i < length; ++i)
    {
        const napi_value name = MakeString(env, path[i]);
        napi_value next = nullptr;
        Check(napi_get_property(env, object, name, &next));
        // An existing object or function is reused, which lets several paths share a container; a
        // primitive value counts as missing and is replaced.
        if (!IsObject(env, next))
        {
            Check(napi_create_object(env, &next));
            DefineReadOnly(env, object, name, next);
        }
        object = next;
    }
    return object;
}

} // namespace

void NodeEngineAdapter::DefineExtension(const BoundExtension& extension)
{
    const std::vector<std::wstring>& path = extension.namePath;
    if (path.empty())
    {
        return;
    }
    // Each name is kept once, because the list later becomes the parameter list of the start-up
    // function.
    if (std::find(_topLevelNames.begin(), _topLevelNames.end(), path.front()) == _topLevelNames.end())
    {
        _topLevelNames.push_back(path.front());
    }
    const napi_value container = Namespace(_env, path, path.size() - 1);
    const napi_value name = MakeString(_env, path.back());
    bool defined = false;
    // The first definition of a path stays. The lookup includes the prototype chain, so an
    // inherited property counts as defined too.
    Check(napi_has_property(_env, container, name, &defined));
    if (defined)
    {
        return;
    }
    // The callback data is the address of the extension, not a copy, so the extension must stay in
    // place for as long as scripts can call the function.
    const napi_value function =
        MakeFunction(_env, QDXHostKit::Utf8FromWide(path.back()),
                     extension.isOptionsConstructor ? &NamespaceFunctions::CreateOptions
                                                    : &NamespaceFunctions::CallExtension,
                     const_cast<BoundExtension*>(&extension));
    HeldValues::MarkFunction(_env, function, extension);
    DefineReadOnly(_env, container, name, function);
}

void NodeEngineAdapter::DefineHostFunctions(QDXHostKit::ConsoleApplicationServices& application)
{
    const napi_value app = Namespace(_env, {L"App"}, 1);
    const struct
    {
        const char* name;
        napi_callback callback;
    } functions[] = {{"print", &NamespaceFunctions::Print},
                     {"help", &NamespaceFunctions::Help},
                     {"dump", &NamespaceFunctions::Dump},
                     {"expectResult", &NamespaceFunctions::ExpectResult}};
    for (const auto& function : functions)
    {
        // There is no check for an existing property here: a second call redefines the functions,
        // which works because they are configurable.
        DefineReadOnly(_env, app, MakeName(_env, function.name),
                       MakeFunction(_env, function.name, function.callback, &application));
    }
}

// The code runs in a function whose parameters are the top-level names, so that a script's own global
// declaration of one of them (a const App of a REPL line, say) cannot hide the namespace from it.
bool NodeEngineAdapter::EvaluateStartupCode(const std::wstring& code, const std::string& /*name*/,
                                            std::string& failure)
{
    // For the names A and B the source becomes "(function (A, B) {", the code and "})" on separate
    // lines. The line break before the closing brace keeps a trailing line comment in the code
    // from swallowing it. Names are inserted as they are, so they must be valid identifiers.
    std::wstring source = L"(function (";
    for (std::size_t i = 0; i < _topLevelNames.size(); ++i)
    {
        source += (i == 0 ? L"" : L", ") + _topLevelNames[i];
    }
    source += L") {\n" + code + L"\n})";
    const napi_value global = Global(_env);
    std::vector<napi_value> arguments;
    // The arguments must follow the same order as the parameters above.
    for (const std::wstring& name : _topLevelNames)
    {
        napi_value value = nullptr;
        Check(napi_get_property(_env, global, MakeString(_env, name), &value));
        arguments.push_back(value);
    }
    napi_value function = nullptr;
    napi_value result = nullptr;
    // Running the script only yields the function; the code itself runs in the call, with the
    // global object as this. Either step can leave the exception that TakeFailure fetches.
    if (napi_run_script(_env, MakeString(_env, source), &function) == napi_ok &&
        napi_call_function(_env, global, function, arguments.size(), arguments.data(), &result) == napi_ok)
    {
        return true;
    }
    failure = TakeFailure();
    return false;
}

bool NodeEngineAdapter::MakeObjectsStrict(const std::vector<QDXHost::StrictObject>& objects,
                                          std::string& failure)
{
    try
    {
        StrictProxies::Install(_env, objects, _strictObjects);
        return true;
    }
    catch (const NodeApiFailure&)
    {
        failure = TakeFailure();
        return false;
    }
}

std::string NodeEngineAdapter::TakeFailure()
{
    napi_value error = nullptr;
    // The exception has to be cleared first, since the conversion below may run script code and
    // would be refused while one is pending.
    Check(napi_get_and_clear_last_exception(_env, &error));
    napi_value text = nullptr;
    Check(napi_coerce_to_string(_env, error, &text));
    return QDXHostKit::Utf8FromWide(ReadString(_env, text)) + "\n";
}

void NodeEngineAdapter::VisitGlobal(const std::string& name,
                                    const std::function<void(const QDXHost::ScriptValueReader&)>& visit)
{
    const napi_value global = Global(_env);
    const napi_value key = MakeName(_env, name);
    bool present = false;
    // Tells an absent global from one that holds undefined: only the latter is visited.
    Check(napi_has_property(_env, global, key, &present));
    if (!present)
    {
        return;
    }
    napi_value value = nullptr;
    Check(napi_get_property(_env, global, key, &value));
    visit(NodeValueReader(_env, value));
}

napi_value NodeEngineAdapter::TopLevel() const
{
    const napi_value global = Global(_env);
    napi_value object = nullptr;
    Check(napi_create_object(_env, &object));
    for (const std::wstring& name : _topLevelNames)
    {
        const napi_value key = MakeString(_env, name);
        napi_value value = nullptr;
        Check(napi_get_property(_env, global, key, &value));
        Check(napi_set_property(_env, object, key, value));
    }
    return object;
}

} // namespace QDXNode
