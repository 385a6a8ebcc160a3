// QDXStrongModule_QDX.h - Modules: the named tree through which a feature library publishes its extensions.
#pragma once

#include "QDXExport_QDX.h"
#include "WeakValue_QDX.h"
#include "detail/IndexedNameMap_QDX.h"

#include <exception>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class CommandBase;
class ConversionStrategyBase;
class QDXServiceSetCollectionBase;
namespace QDXCommandsNamespace
{
namespace Internal
{
class ExtensionSchemas;
} // namespace Internal
} // namespace QDXCommandsNamespace
class WeakValue;

namespace QDXCommandsNamespace
{
class Module;
class StrongTypeBase;
} // namespace QDXCommandsNamespace

/// The unit in which a feature library publishes commands (extensions), strong types and conversion
/// strategies. Modules form a tree: the non-empty namespace names from the root down to a module are
/// the script namespace of its extensions. Every initialised module is also entered by its plain
/// name, unique in the process, in one module map through which the host finds it again.
///
/// A feature library creates its root module and registers everything from the initialisation
/// function, which runs when the host calls Initialize:
///
///     void InitializeGeometry(QDXStrongModule& module)
///     {
///         module.Register(Vec2Type::GetInstance());
///         module.Register(Sphere(), &CreateSphere); // std::shared_ptr<CommandBase> CreateSphere()
///         module.AddAndInitialize(std::make_shared<QDXStrongModule>(
///             "GeometryMeasure", L"Measurements.", "Measure", &InitializeMeasure, nullptr));
///     }
///
///     QDXStrongModule geometry("Geometry", L"Geometry commands.", "Geometry", &InitializeGeometry, nullptr);
///     geometry.Initialize(); // by the host, once per root module
///
/// Scripts then reach the constructor command sphere as Geometry.Sphere, and the module's
/// extensions run through QDXStrongModule::RunCommand("Geometry", "Sphere", arguments).
///
/// Threads: one host at a time initialises, runs and destroys modules, on the thread that holds its
/// QDXActiveHost (ARCHITECTURE.md "Threads").
class QDX_API QDXStrongModule
{
public:
    using InitializationFunction = void (*)(QDXStrongModule&);
    using ScriptCodeFunction = std::wstring (*)();
    using TerminatingCallBackFunction = void (*)(QDXStrongModule&);
    using ServiceSetCollectionGetter = QDXServiceSetCollectionBase* (*)();
    /// Returns a new command object on every call.
    using ConstructionFunction = std::shared_ptr<CommandBase> (*)();
    /// Name-ordered like a std::map; an exact name is found through a hash index.
    using ExtensionMap = QDXCommandsNamespace::Detail::IndexedNameMap<ConstructionFunction>;
    using StrongTypeMap = std::map<std::string, const QDXCommandsNamespace::StrongTypeBase*>;
    using SubModules = std::vector<std::shared_ptr<QDXStrongModule>>;
    using ConversionStrategies = std::vector<const ConversionStrategyBase*>;
    using Arguments = std::vector<std::shared_ptr<WeakValue>>;

    /// Throws std::logic_error for a null initialisation function; the script-code function may be null.
    QDXStrongModule(std::string name, std::wstring description, std::string namespaceName,
                    InitializationFunction initializationFunction, ScriptCodeFunction scriptCodeFunction);
    /// Leaves the module map when the entry under this name is this module, and deletes the process-wide
    /// maps once no module is registered any more; then calls the terminating callback.
    virtual ~QDXStrongModule();

    QDXStrongModule(const QDXStrongModule&) = delete;
    QDXStrongModule& operator=(const QDXStrongModule&) = delete;

    const std::string& GetName() const { return _name; }
    const std::wstring& GetDescription() const { return _description; }
    /// This module's element of the script namespace; may be empty.
    const std::string& GetNamespaceName() const { return _namespaceName; }
    /// Kept for the host; the library never calls it.
    ScriptCodeFunction GetScriptCodeFunction() const { return _scriptCodeFunction; }
    /// Kept for the host; the collection handed to commands comes from the process-wide registry.
    ServiceSetCollectionGetter GetServiceSetCollectionGetter() const { return _serviceSetCollectionGetter; }

    /// Replaces the vector's contents with the non-empty namespace names from the root down to here.
    void GetNamespacePath(std::vector<std::string>& path) const;

    /// Throws std::logic_error before any module was initialised and for an unknown name.
    static QDXStrongModule& GetByName(const std::string& name);

    /// Enters the module map, then runs the initialisation function, which may already find this
    /// module by name. A name already in the map throws std::logic_error and runs nothing. A module
    /// of the derived class Module is initialised as Module::Initialize does.
    void Initialize();
    /// Appends the child, makes this module its parent and initialises it; a child whose
    /// initialisation fails stays appended, unregistered.
    void AddAndInitialize(const std::shared_ptr<QDXStrongModule>& child);
    /// Called with this module at the end of its destruction, after it left the module map; null removes it.
    void SetTerminatingCallBackFunction(TerminatingCallBackFunction callBack);

    /// The type must outlive the module. A second type of the same name throws std::logic_error.
    void Register(const QDXCommandsNamespace::StrongTypeBase& type);
    /// Enters the construction function under the prototype's extension name (GetExtensionName). The
    /// prototype is not kept, but what it registered serves the commands the function builds until the
    /// module is destroyed. A taken extension name throws std::logic_error.
    void Register(const CommandBase& prototype, ConstructionFunction constructionFunction);
    /// What failed, when the exception that Initialize let pass came from registering a command of this
    /// module or one below it: "Garden.water could not register the property li tres", "Garden.water could
    /// not be registered" (by the module), "A command of Garden could not register its name la bel" (before
    /// the command had a name). Empty for any other exception. The exception itself is the library's,
    /// unchanged; ask on the thread that initialised the module, before another module initialises.
    static std::string FailedRegistration(const std::exception& error);
    /// With forSubModules the getter is stored in the whole subtree.
    void Register(ServiceSetCollectionGetter getter, bool forSubModules);
    /// Appends to this module's list; StrongTypeBase::AddConversionStrategy also enters the registry.
    void Register(const ConversionStrategyBase* strategy);

    StrongTypeMap::const_iterator TypesBegin() const { return _strongTypes.cbegin(); }
    StrongTypeMap::const_iterator TypesEnd() const { return _strongTypes.cend(); }
    ExtensionMap::const_iterator ExtensionsBegin() const { return _extensions.cbegin(); }
    ExtensionMap::const_iterator ExtensionsEnd() const { return _extensions.cend(); }
    SubModules::const_iterator SubModulePtrsBegin() const { return _subModules.cbegin(); }
    SubModules::const_iterator SubModulePtrsEnd() const { return _subModules.cend(); }
    SubModules::iterator SubModulePtrsBegin() { return _subModules.begin(); }
    SubModules::iterator SubModulePtrsEnd() { return _subModules.end(); }
    ConversionStrategies::const_iterator ConversionStrategiesBegin() const
    {
        return _conversionStrategies.cbegin();
    }
    ConversionStrategies::const_iterator ConversionStrategiesEnd() const
    {
        return _conversionStrategies.cend();
    }

    /// Runs one script call: a fresh command of the module's extension commandName (already the
    /// extension name) is set from the arguments and run; output values go into a trailing options
    /// object. Returns the return value, or a null WeakValue for a command without one.
    static std::shared_ptr<WeakValue> RunCommand(const std::string& moduleName,
                                                 const std::string& commandName, Arguments& arguments);
    /// Where RunCommandWithPlainResult leaves a call's return value: a value of the standard types int,
    /// double or bool is copied into bytes, without a weak value of its own; any other return value, or
    /// the null weak value of a command without one, is in value.
    struct PlainResult
    {
        /// The name of the plain value's type, as its weak values carry it; null when value holds it.
        const std::string* typeName = nullptr;
        alignas(8) unsigned char bytes[WeakValue::InlineCapacity];
        std::shared_ptr<WeakValue> value;
    };
    /// The same call as RunCommand, for a host that writes a plain result to its script directly.
    static void RunCommandWithPlainResult(const std::string& moduleName, const std::string& commandName,
                                          Arguments& arguments, PlainResult& result);
    /// The same call as RunCommandWithPlainResult, of an extension of this module that the host found
    /// once (an entry between ExtensionsBegin() and ExtensionsEnd()), so that neither the module nor the
    /// extension is looked up by name; it fails as RunCommand does from construction on. The host keeps
    /// the module and the entry no longer than the module lives.
    void RunExtensionWithPlainResult(ExtensionMap::const_iterator extension, Arguments& arguments,
                                     PlainResult& result) const;
    /// A new command of the extension; throws std::logic_error for an unknown name or an empty result.
    std::shared_ptr<CommandBase> ConstructCommand(const std::string& extensionName) const;
    /// The collection of the function registered under "GetApplicationCollection", asked afresh and
    /// kept alive until the next call; without that function, what an earlier call obtained, or null.
    QDXServiceSetCollectionBase* GetServiceSetCollection() const;
    /// A fresh command by full dotted extension name, once registered with the application.
    static std::shared_ptr<CommandBase> CreateStrongCommandFromExtensionName(const std::wstring& fullName);

    /// Announces one extension of this module to the application services and files its help text and
    /// construction function under its full name.
    void RegisterCommandInfoWithApp(const ExtensionMap::const_iterator& extension) const;
    /// The help text of a full extension name, or a hint why there is none.
    static std::wstring FindExtensionHelpString(const std::wstring& fullName);

    /// Script code that defines an object with the named values of every enumeration of the module's
    /// commands, each under prefix + "." + extension name + "." + enumeration name.
    std::wstring GetJSCodeToExecute(const std::string& prefix) const;

protected:
    /// For derived classes: empty strings, no functions, no parent.
    QDXStrongModule();

    using ModuleMap = QDXCommandsNamespace::Detail::IndexedNameMap<QDXStrongModule*>;

    /// Throws std::logic_error while no module was initialised.
    static ModuleMap& Modules();

private:
    friend class QDXCommandsNamespace::Module;

    // Only looked up, never walked in order: hashed, so that registering many extensions costs the
    // same per extension.
    using ExtensionHelpMap = std::unordered_map<std::wstring, std::wstring>;
    /// The function with the schemas of its module, while the module lives.
    struct RegisteredConstruction
    {
        ConstructionFunction function;
        std::weak_ptr<QDXCommandsNamespace::Internal::ExtensionSchemas> schemas;
    };
    using ExtensionConstructFunctionMap = std::unordered_map<std::wstring, RegisteredConstruction>;

    /// False, and the map unchanged, when the name is taken.
    bool EnterModuleMap();
    void AddChildModule(const std::shared_ptr<QDXStrongModule>& child);
    void SetParentModule(QDXStrongModule* parent) { _pParent = parent; }

    std::shared_ptr<WeakValue> RunCommandPriv(const std::string& commandName, Arguments& arguments) const;
    /// The module that RunCommand runs a call in; throws as RunCommand does.
    static const QDXStrongModule& ModuleToRun(const std::string& moduleName);
    /// A fresh command of the extension's construction function; throws as ConstructCommand does.
    std::shared_ptr<CommandBase> Construct(ExtensionMap::const_iterator extension) const;
    /// Sets the command from the arguments, runs it and copies its output out.
    static void RunToCompletion(CommandBase& command, Arguments& arguments);
    static void TakePlainResult(const CommandBase& command, PlainResult& result);
    std::wstring GenerateEmittedJSEnumTypes(const std::string& prefix) const;

    std::string _name;
    std::wstring _description;
    std::string _namespaceName;
    ScriptCodeFunction _scriptCodeFunction = nullptr;
    TerminatingCallBackFunction _terminatingCallBack = nullptr;
    QDXStrongModule* _pParent = nullptr;
    InitializationFunction _initializationFunction = nullptr;
    ServiceSetCollectionGetter _serviceSetCollectionGetter = nullptr;
    SubModules _subModules;
    ExtensionMap _extensions;
    StrongTypeMap _strongTypes;
    ConversionStrategies _conversionStrategies;
    mutable std::shared_ptr<QDXServiceSetCollectionBase> _serviceSetCollection;
    /// What the commands of each construction function register, made with the first extension.
    std::shared_ptr<QDXCommandsNamespace::Internal::ExtensionSchemas> _schemas;

    // Plain pointers on purpose: modules with static storage in feature libraries may be destroyed
    // after this library's own statics, so the maps must not depend on static destruction order.
    static ModuleMap* _pModules;
    static ExtensionHelpMap* _pExtensionHelp;
    static ExtensionConstructFunctionMap* _pExtensionConstructFunctionMap;
};

/// Marks the library for the host's loader; returns 1.
extern "C" QDX_API int HALVERN_WORKS_QFW2_INTERNAL_QDXCommandsInfra();
