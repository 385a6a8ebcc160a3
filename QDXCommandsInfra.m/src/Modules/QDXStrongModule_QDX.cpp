// QDXStrongModule_QDX.cpp - The module tree, the process-wide module map and registration into a module.
#include "QDXStrongModule_QDX.h"

#include "CommandBase_QDX.h"
#include "Commands/ExtensionSchemas_QDX.h"
#include "ExtensionNames_QDX.h"
#include "Module_QDX.h"
#include "Modules/FailedRegistrationNaming_QDX.h"
#include "StrongTypeBase_QDX.h"

#include <stdexcept>
#include <utility>

// Null until the first module is initialised and again after the last one has gone. The pointers
// in it do not own the modules; each module removes itself in its destructor.
QDXStrongModule::ModuleMap* QDXStrongModule::_pModules = nullptr;
QDXStrongModule::ExtensionHelpMap* QDXStrongModule::_pExtensionHelp = nullptr;
QDXStrongModule::ExtensionConstructFunctionMap* QDXStrongModule::_pExtensionConstructFunctionMap = nullptr;

namespace
{

const char* const NullInitializationFunctionMessage = "NULL pointer to module initialization function";

} // namespace

// Constructing a module does not make it known by name; that happens in Initialize.
QDXStrongModule::QDXStrongModule(std::string name, std::wstring description, std::string namespaceName,
                                 InitializationFunction initializationFunction,
                                 ScriptCodeFunction scriptCodeFunction)
    : _name(std::move(name)), _description(std::move(description)), _namespaceName(std::move(namespaceName)),
      _scriptCodeFunction(scriptCodeFunction), _initializationFunction(initializationFunction)
{
    if (initializationFunction == nullptr)
    {
        throw std::logic_error(NullInitializationFunctionMessage);
    }
}

QDXStrongModule::QDXStrongModule() = default;

// The module leaves the map before the terminating callback runs, so the callback can use the
// module it is handed but cannot find it by name. Sub-modules are members and are released after
// this body, so while they are registered the shared maps outlive their parent's destructor.
QDXStrongModule::~QDXStrongModule()
{
    // From here on GetNamespacePath yields this module's own namespace only, which is also what
    // the callback sees.
    _pParent = nullptr;
    if (_pModules != nullptr)
    {
        // Only this very module leaves: a module that never entered the map (a rejected duplicate, one
        // never initialised) must not take another module's registration with it.
        auto entry = _pModules->find(_name);
        if (entry != _pModules->end() && entry->second == this)
        {
            _pModules->erase(entry);
        }
        if (_pModules->empty())
        {
            delete _pModules;
            _pModules = nullptr;
        }
    }
    // Tested apart from the block above because RegisterCommandInfoWithApp creates these two maps
    // without looking at the module map, so they can exist when it does not.
    if (_pModules == nullptr)
    {
        delete _pExtensionHelp;
        _pExtensionHelp = nullptr;
        delete _pExtensionConstructFunctionMap;
        _pExtensionConstructFunctionMap = nullptr;
    }
    if (_terminatingCallBack != nullptr)
    {
        // No exception may leave a destructor; a failing callback has nobody left to tell.
        try
        {
            _terminatingCallBack(*this);
        }
        catch (...)
        {
        }
    }
}

// The call climbs to the root, which clears whatever the caller's vector held, and each module
// adds its namespace on the way back. A root "A", a middle module without a namespace and a leaf
// "B" give "A", "B".
void QDXStrongModule::GetNamespacePath(std::vector<std::string>& path) const
{
    if (_pParent != nullptr)
    {
        _pParent->GetNamespacePath(path);
    }
    else
    {
        path.clear();
    }
    if (!_namespaceName.empty())
    {
        path.push_back(_namespaceName);
    }
}

// Throws before the first module is initialised and after the last one is destroyed, so callers
// need no null check of their own.
QDXStrongModule::ModuleMap& QDXStrongModule::Modules()
{
    if (_pModules == nullptr)
    {
        throw std::logic_error("Attempted to use NULL modules table.");
    }
    return *_pModules;
}

QDXStrongModule& QDXStrongModule::GetByName(const std::string& name)
{
    const ModuleMap& modules = Modules();
    auto entry = modules.find(name);
    if (entry == modules.end())
    {
        throw std::logic_error("Attempted to access non-existent module by name.");
    }
    if (entry->second == nullptr)
    {
        throw std::logic_error("Unable to look up module by name.");
    }
    return *entry->second;
}

// Returns false when the name is taken, leaving the earlier module in place. The destructor
// searches by _name, so the name must not change once the module is in the map.
bool QDXStrongModule::EnterModuleMap()
{
    if (_pModules == nullptr)
    {
        _pModules = new ModuleMap();
    }
    return _pModules->try_emplace(_name, this).second;
}

// The name is entered before the function runs, so the function can already reach its module
// through GetByName, and a rejected duplicate does not run its function at all.
void QDXStrongModule::Initialize()
{
    if (_initializationFunction == nullptr)
    {
        // Only the protected default constructor leaves the function null. A Module carries its own;
        // any other such module has nothing to run and is rejected before it is registered.
        if (auto* module = dynamic_cast<QDXCommandsNamespace::Module*>(this))
        {
            module->Initialize();
            return;
        }
        throw std::logic_error(NullInitializationFunctionMessage);
    }
    if (!EnterModuleMap())
    {
        throw std::logic_error("Attempted to add a module with the same name as a previously added module.  "
                               "The duplicated module is " +
                               _name);
    }
    QDXCommandsNamespace::Internal::RunInitialization(*this, [this] { _initializationFunction(*this); });
}

// The child gets its parent before it is initialised, because whatever it registers may need the
// full namespace path, which is read through the parent. If initialisation throws, the child stays
// among the sub-modules.
void QDXStrongModule::AddAndInitialize(const std::shared_ptr<QDXStrongModule>& child)
{
    if (!child)
    {
        throw std::logic_error("Attempted to add a NULL sub-module to the module " + _name + ".");
    }
    AddChildModule(child);
    child->Initialize();
}

// The parent shares ownership of the child. Storing comes first, so if the list cannot grow the
// child's parent is unchanged.
void QDXStrongModule::AddChildModule(const std::shared_ptr<QDXStrongModule>& child)
{
    _subModules.push_back(child);
    child->SetParentModule(this);
}

void QDXStrongModule::SetTerminatingCallBackFunction(TerminatingCallBackFunction callBack)
{
    _terminatingCallBack = callBack;
}

// The address of the type is stored, so the object passed in must outlive its use by this module.
void QDXStrongModule::Register(const QDXCommandsNamespace::StrongTypeBase& type)
{
    if (!_strongTypes.try_emplace(type.GetName(), &type).second)
    {
        throw std::logic_error("Attempted to add a strong type with the same name (" + type.GetName() +
                               ") as a strong type previously added to this module.");
    }
}

// The extension name derived from the prototype is the key, so two commands with different names
// still collide if they derive the same one. The handler adds the command's details to the failure
// and rethrows the same exception.
void QDXStrongModule::Register(const CommandBase& prototype, ConstructionFunction constructionFunction)
{
    try
    {
        if (!_extensions.try_emplace(GetExtensionName(prototype), constructionFunction).second)
        {
            throw std::logic_error("Attempted to add a strong command with the same extension name (" +
                                   prototype.GetName() +
                                   ") as a strong command previously added to this module.");
        }
    }
    catch (const std::exception& error)
    {
        QDXCommandsNamespace::Internal::NoteFailedCommand(error, prototype, *this);
        throw;
    }
    if (!_schemas)
    {
        _schemas = std::make_shared<QDXCommandsNamespace::Internal::ExtensionSchemas>();
    }
    // Reached only once the name has been accepted, so a rejected duplicate leaves the schemas
    // untouched.
    _schemas->Adopt(constructionFunction, prototype);
}

// Passing true on takes the getter down the whole subtree, but only to sub-modules present at the
// time. One added later does not receive it and needs its own call.
void QDXStrongModule::Register(ServiceSetCollectionGetter getter, bool forSubModules)
{
    _serviceSetCollectionGetter = getter;
    if (forSubModules)
    {
        for (const std::shared_ptr<QDXStrongModule>& child : _subModules)
        {
            child->Register(getter, true);
        }
    }
}

// The pointer is kept as given, with no check for null or duplicates, in the order of
// registration.
void QDXStrongModule::Register(const ConversionStrategyBase* strategy)
{
    _conversionStrategies.push_back(strategy);
}

int HALVERN_WORKS_QFW2_INTERNAL_QDXCommandsInfra()
{
    return 1;
}
