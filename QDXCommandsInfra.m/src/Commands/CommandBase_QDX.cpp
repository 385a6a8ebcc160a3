// CommandBase_QDX.cpp - The base class of every scriptable command (extension).
#include "CommandBase_QDX.h"
#include "Foundation/HotPath_QDX.h"

#include "ByteWidening_QDX.h"
#include "HostServices/RegisteredServiceSet_QDX.h"
#include "IQDXApplicationCoreServices_QDX.h"
#include "IQDXDocumentServices_QDX.h"
#include "IQDXViewServices_QDX.h"
#include "QDXContract_QDX.h"
#include "QDXErrorManager_QDX.h"
#include "QDXServiceSetCollectionBase_QDX.h"
#include "RuntimeSafety/ExpectedFailureState_QDX.h"
#include "StandardTypes_QDX.h"
#include "WeakValue_QDX.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

using QDXCommandsNamespace::Detail::PropertyRegistration;

// Gives a command its run cycle and its registration entry points, all working on the reflection
// record that the object owns. Run copies the name, obtains the application collection, calls
// RunImpl and lets the error manager judge the outcome, while warnings gathered by
// LogWarningMessage wait in one text until the body has ended. The registration methods check a
// property's form or type first and only then hand it to the record, so a rejected registration
// never gets into it. Enumerated values name their property, so RegisterEnumeratedPropertyValues
// needs that property registered beforehand.
const std::wstring CommandBase::EMPTY_DETAILED_DESCRIPTION;
#if defined(_WIN32)
// A DLL exports a constant of its class only when it is defined here too, as hosts that bind it to a
// reference need.
constexpr PropertyBase::InOutType CommandBase::In;
constexpr PropertyBase::InOutType CommandBase::Out;
constexpr PropertyBase::InOutType CommandBase::InOut;
constexpr PropertyBase::ArgRequirement CommandBase::Required;
constexpr PropertyBase::ArgRequirement CommandBase::Optional;
#endif

// The record is given the address of this object, so it belongs to this one command and cannot be
// taken over by another.
QDX_HOT_PATH CommandBase::CommandBase() : _reflectionInfo(this) {}

// Nothing is taken from the source: delegating to the default constructor binds a fresh record to
// the new object, where a copied one would still refer to the other command.
CommandBase::CommandBase(const CommandBase& /*other*/) : CommandBase() {}

// NOLINTNEXTLINE(bugprone-unhandled-self-assignment): it assigns nothing; a command keeps its own records.
CommandBase& CommandBase::operator=(const CommandBase& /*other*/)
{
    return *this;
}

QDX_HOT_PATH CommandBase::~CommandBase() = default;

bool CommandBase::IsAConstructor() const
{
    return false;
}

std::shared_ptr<WeakValue> CommandBase::GetWeakReturnValue()
{
    return GetReflectionInfo().GetReturnValue();
}

std::string CommandBase::GetCommandName()
{
    // There is no fallback name. Throwing makes a command that lacks its own name show up at the
    // first call instead of running under an empty one.
    throw std::logic_error("Attempted to call base class GetCommandName virtual method");
}

std::uint64_t CommandBase::SizeOfImpl() const
{
    const std::size_t size = _reflectionInfo.KnownCommandSize();
    // Zero stands for a size the record does not know, and is reported as an exception rather than
    // returned as a size.
    if (size == 0)
    {
        throw std::runtime_error("not implemented");
    }
    return size;
}

// ---- Running

QDX_HOT_PATH void CommandBase::Run(QDXServiceSetCollectionBase* /*collection*/)
{
    using QDXCommandsNamespace::Internal::JudgedWithoutAnnouncement;
    // A copy: the body could register another name and free the stored one.
    const std::string name = GetReflectionInfo().GetName();
    // The collection is obtained before the body; its application is looked up only to print or judge.
    QDXCommandsNamespace::Internal::DeferredServiceSet<IQDXApplicationCoreServices> application;
    // Shared by the three ways out of Run: success, an expected failure and an exception that goes
    // on to the caller. Looking up the application here keeps that cost away from runs without
    // warnings.
    const auto printWarnings = [this, &application]()
    {
        if (_warnings.empty())
        {
            return; // printing an empty text shows nothing
        }
        if (IQDXApplicationCoreServices* services = application.Get())
        {
            services->PrintMessage(_warnings, IQDXApplicationCoreServices::Warning);
        }
    };
    // Two levels are needed because a rethrow from the inner handler is not seen by other handlers
    // of the same try. The inner one decides whether a failure was expected; the outer one prints
    // the warnings for whatever still leaves, then passes it on.
    try
    {
        try
        {
            if (application.Obtain(QDXCommandsNamespace::Internal::ApplicationCollectionGetter().Get()))
            {
                _applicationCollection = application.Collection();
            }
            RunImpl();
            // On success the warnings are printed before the outcome is judged; on failure the
            // error manager comes first and the warnings follow.
            printWarnings();
            bool passOn = false;
            // A true result settles the judgement, with passOn as its answer, and spares both the
            // application lookup and the error manager. Otherwise the error manager is asked with
            // an empty failure text and false for "has failed".
            if (!JudgedWithoutAnnouncement(false, passOn))
            {
                static const std::wstring noFailure;
                passOn = QDXErrorManager::HandleEfailEtrap(noFailure, name, false, application.Get());
            }
            if (QDXContractChecksOn)
            {
                QDXContractAssertImpl(!passOn,
                                      "QDXErrorManager::HandleEfailEtrap function should never return true "
                                      "when command succeeds",
                                      "QDXCommandsInfra.m/src/CommandBase_QDX", 106);
            }
        }
        catch (const std::exception& error)
        {
            // A true result means that the failure was not expected. The bare throw then passes on
            // the original exception object with its full type, not a copy cut down to
            // std::exception.
            if (QDXErrorManager::HandleEfailEtrap(QDXCommandsNamespace::WidenBytes(error.what()), name, true,
                                                  application.Get()))
            {
                throw;
            }
            // The failure was announced as expected: it ends here.
            printWarnings();
        }
    }
    catch (...)
    {
        // Exceptions not derived from std::exception arrive here directly, without the error
        // manager having been asked about them.
        printWarnings();
        throw;
    }
}

QDX_HOT_PATH void CommandBase::InitializeFrom(const Arguments& arguments)
{
    GetReflectionInfo().SetPropertiesFrom(arguments);
}

const std::string& CommandBase::GetName() const
{
    return GetReflectionInfo().GetName();
}

QDX_HOT_PATH ReflectionInfo& CommandBase::GetReflectionInfo()
{
    return _reflectionInfo;
}

QDX_HOT_PATH const ReflectionInfo& CommandBase::GetReflectionInfo() const
{
    return _reflectionInfo;
}

std::uint64_t CommandBase::SizeOf() const
{
    return SizeOfImpl();
}

void CommandBase::LogWarningMessage(const std::wstring& text)
{
    // The line break goes between messages only: "a" and then "b" give "a", a break and "b", with
    // none at either end.
    if (!_warnings.empty())
    {
        _warnings += L'\n';
    }
    _warnings += text;
}

void CommandBase::DestructCommandObject(CommandBase* command)
{
    // The command must have been created with new and must not be used afterwards; null is
    // accepted and does nothing.
    delete command;
}

// ---- Services

// NOLINTNEXTLINE(performance-unnecessary-value-param): the API takes the text by value.
void CommandBase::PrintMessage(std::wstring text)
{
    IQDXApplicationCoreServices* application = GetApplication();
    // Without an application the text is dropped silently, unless contract checks are on, in which
    // case the call throws.
    if (application != nullptr)
    {
        application->PrintMessage(text, IQDXApplicationCoreServices::Message);
    }
    else if (QDXContractChecksOn)
    {
        throw std::logic_error("NULL IQDXApplicationCoreServices * pApplication");
    }
}

IQDXApplicationCoreServices* CommandBase::GetApplication()
{
    auto found = QDXCommandsNamespace::Internal::FindRegisteredServiceSet<IQDXApplicationCoreServices>(
        QDXCommandsNamespace::Internal::ApplicationCollectionGetter().Get());
    // The stored collection is replaced only when a getter exists; otherwise the one from an
    // earlier call stays. The result can be null, which callers have to test as PrintMessage does.
    if (found.hasGetter)
    {
        _applicationCollection = std::move(found.collection);
    }
    return found.services;
}

IQDXDocumentServices* CommandBase::GetActiveDocument()
{
    // One getter object serves the calls of all commands; it is made on the first call, and Get is
    // asked again each time.
    static QDXCommandsNamespace::Internal::CachedCollectionGetter getter("GetActiveDocumentCollection");
    return QDXCommandsNamespace::Internal::FindRegisteredServiceSet<IQDXDocumentServices>(getter.Get())
        .services;
}

IQDXViewServices* CommandBase::GetActiveView()
{
    return IQDXViewServices::GetActiveViewServices();
}

// ---- Registration

namespace
{

// The set of a property named Mode is modeValues.
std::string PublishedSetName(std::string_view propertyName)
{
    std::string setName(propertyName);
    // Only a first letter from A to Z is changed, independent of the locale: "URLMode" gives
    // "uRLModeValues", "mode" gives "modeValues", and an empty name gives just "Values".
    if (!setName.empty() && setName[0] >= 'A' && setName[0] <= 'Z')
    {
        setName[0] = static_cast<char>(setName[0] - 'A' + 'a');
    }
    return setName + "Values";
}

} // namespace

void CommandBase::Register(const PropertyBase& property)
{
    GetReflectionInfo().Register(property);
}

void CommandBase::AddModel(const PropertyRegistration& registration, bool isReturnValue)
{
    // The check comes before the factory runs, so for a wrongly declared property no model is made
    // and the record stays as it was.
    CheckExportForm(static_cast<ExportForm>(registration.accessors->form), registration.isESPrimitive,
                    registration.name, isReturnValue);
    _reflectionInfo.RegisterModel(registration.accessors->factory(registration), isReturnValue);
}

void CommandBase::CheckExportForm(ExportForm form, bool isESPrimitive, std::string_view propertyName,
                                  bool isReturnValue) const
{
    // Only two combinations are wrong: the Object form with a primitive type and the Primitive
    // form with a non-primitive one. Any other form passes with either kind of type.
    const bool mismatch =
        (form == ExportForm::Object && isESPrimitive) || (form == ExportForm::Primitive && !isESPrimitive);
    if (!mismatch)
    {
        return;
    }
    // The return value's message names no property, which leaves two blanks after "property".
    const std::string property =
        isReturnValue ? std::string("return property ") : "property " + std::string(propertyName);
    throw std::logic_error("You have incorrectly defined the " + property + " of strong command (" +
                           GetName() +
                           (isESPrimitive ? ") as a non-primitive type." : ") as a primitive type."));
}

void CommandBase::RegisterEnumerated(std::string_view propertyName, const Enumerated& values)
{
    // Unlike RegisterEnumeratedPropertyValues, this neither looks for the property nor checks its
    // type; it copies each name and number in the order given and passes true as the last argument
    // of the registration.
    EnumInfo published(PublishedSetName(propertyName), std::wstring());
    values.ForEach(
        [&published](std::string_view name, int value)
        {
            published.AddValue(std::string(name), value);
            return true;
        });
    _reflectionInfo.RegisterEnumeration(std::move(published), std::string(propertyName), true);
}

void CommandBase::RegisterEnumeratedPropertyValues(const std::string& propertyName, const EnumInfo& values)
{
    // An empty Nullable stands for "no subset", so all names of the set are published.
    RegisterEnumeratedPropertyValues(propertyName, values,
                                     QDXCommandsNamespace::Nullable<std::vector<std::string>>());
}

// The API takes the subset by value.
// NOLINTBEGIN(performance-unnecessary-value-param)
void CommandBase::RegisterEnumeratedPropertyValues(
    const std::string& propertyName, const EnumInfo& values,
    QDXCommandsNamespace::Nullable<std::vector<std::string>> subset)
try
{
    ReflectionInfo& reflection = GetReflectionInfo();
    const std::vector<std::string>* subsetNames = subset.TryGet();
    // When the record recognises this registration as a repeat of a known one, the checks and the
    // building of the set below are skipped.
    if (reflection.ReplayEnumeration(propertyName, values, subsetNames))
    {
        return;
    }
    // The return value is kept apart from the named properties, so HasProperty is not asked about
    // it. The type check below still applies to it.
    const bool isReturnValue = propertyName == "returnValue";
    if (!isReturnValue && !reflection.HasProperty(propertyName))
    {
        throw std::invalid_argument("Attempted to register value for an unregistered property.");
    }

    // The accepted type names are composed once and compared as whole strings: int, nullable int
    // and vector of int. A vector of nullable int, for example, is refused.
    static const std::string& intName = QDXCommandsNamespace::IntType::GetName();
    static const std::string nullableIntName = WeakValue::GetNullableName() + intName;
    static const std::string vectorOfIntName = WeakValue::GetVectorName() + intName;
    {
        const std::string typeName = reflection.PropertyTypeName(propertyName);
        if (typeName != intName && typeName != nullableIntName && typeName != vectorOfIntName)
        {
            throw std::invalid_argument("Attempted to register a property (" + propertyName + ") of type " +
                                        typeName +
                                        " as an enumerated value. Enumerated values can only be assigned to "
                                        "properties that have 'int' as its base type.");
        }
    }

    EnumInfo published(PublishedSetName(propertyName), std::wstring());

    std::vector<std::string> names;
    // A subset that was given is used as it stands, and its order becomes the published order.
    // Only without one are all names fetched.
    if (!subset.GetValue(names))
    {
        values.GetValueNames(names);
    }
    for (const std::string& name : names)
    {
        // GetValue throws for a name that the set does not have. Since the registration comes
        // after the loop, such a subset leaves no half-filled enumeration in the record.
        published.AddValue(name, values.GetValue(name));
    }
    reflection.RegisterEnumeration(std::move(published), propertyName);
}
catch (const std::exception& error)
{
    // The handler belongs to the whole function body, so every failed check above is noted with
    // its property name before the caller sees the exception. Parameters can still be used here,
    // but the body's local variables cannot.
    NoteFailedRegistration(error, FailedRegistration::Values, propertyName);
    throw;
}
// NOLINTEND(performance-unnecessary-value-param)
