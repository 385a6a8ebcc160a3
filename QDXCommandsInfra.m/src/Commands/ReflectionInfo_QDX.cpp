// ReflectionInfo_QDX.cpp - What a command is, what it accepts and returns, and the matching of call
// arguments.
#include "ReflectionInfo_QDX.h"
#include "Foundation/HotPath_QDX.h"

#include "CommandBase_QDX.h"
#include "Commands/BoundHandles_QDX.h"
#include "Commands/CommandSchema_QDX.h"
#include "Commands/HandlePropertyModel_QDX.h"
#include "Property_QDX.h"
#include "QDXContract_QDX.h"
#include "StandardTypes_QDX.h"
#include "TypedValues/NameRules_QDX.h"
#include "VRMError.h"
#include "WeakValue_QDX.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

using QDXCommandsNamespace::Detail::KeptValue;
using QDXCommandsNamespace::Detail::PropertyRegistration;

// The errors raised on the call path are kept out of the functions that raise them, so that those stay short.
#if defined(_MSC_VER)
#define QDX_COLD_PATH __declspec(noinline)
#else
#define QDX_COLD_PATH __attribute__((noinline, cold))
#endif

namespace
{

// The source path that the contract assertions of matching report.
const char* const SourcePath = "QDXCommandsInfra.m/src/ReflectionInfo_QDX";

// Known at compile time, so that comparing with it needs no call.
constexpr std::string_view OptionsTypeName = "CommandOptions";

const CommandSchema& EmptySchema()
{
    static const CommandSchema empty{};
    return empty;
}

// Visits the listed properties of the source schema, each with the property of the same name in the
// schema (null when it has none). An options object of the command's own class shares its schema, so
// no name is looked up.
template <class Visit>
QDX_ALWAYS_INLINE void ForEachCounterpart(const CommandSchema& schema, const CommandSchema& source,
                                          const std::vector<const PropertyModel*>& listed, Visit visit)
{
    const bool shared = &schema == &source;
    for (const PropertyModel* property : listed)
    {
        visit(*property, shared ? property : schema.FindProperty(property->GetName()));
    }
}

const PropertyModel& ReturnModel(const CommandSchema& schema)
{
    if (schema.ReturnValue() == nullptr)
    {
        throw std::logic_error("Attempted to use uninitialized PropertyBase object.");
    }
    return *schema.ReturnValue();
}

[[noreturn]] QDX_COLD_PATH void ThrowUnknownArgumentProperty(const std::string& name)
{
    throw std::logic_error("Non-existent property name (" + name + ") in argument list.");
}

[[noreturn]] QDX_COLD_PATH void ThrowUnusableArgument(const ReflectionInfo& record, std::size_t position,
                                                      const char* problem)
{
    throw std::invalid_argument("Argument " + std::to_string(position) + " of the call to " +
                                record.GetName() + problem);
}

void CheckOptionsCommandName(const ReflectionInfo& record, const CommandBase& optionsCommand)
{
    const std::string& optionsName = optionsCommand.GetName();
    if (optionsName != record.GetName())
    {
        throw std::logic_error(
            "Incompatible options object passed into command. \nOptions object is of type: " + optionsName +
            ".\nCommand is of type: " + record.GetName() + ".\n");
    }
}

// The errors of matching, raised apart from it: none or several signatures fit, or a fitting argument
// could not be set after all.
[[noreturn]] QDX_COLD_PATH void ThrowNoSingleFit(const ReflectionInfo& record, int fits)
{
    if (fits == 0)
    {
        throw std::invalid_argument("The arguments passed in for " + record.GetName() +
                                    " do not match any of the available signatures\n");
    }
    throw std::invalid_argument("The arguments passed in match more than one of the available signatures\n");
}

[[noreturn]] QDX_COLD_PATH void ThrowUnextractable(const std::string& name)
{
    throw std::logic_error("Unable to extract property " + name + " from argument list\n");
}

// Runs a signature's conversion function, turning what it throws into the conversion failure.
void RunConversionFunction(const ReflectionInfo& record, CommandBase& command,
                           ArgumentList::ConversionFunction function)
{
    const auto failure = [&record](const char* what)
    {
        return std::logic_error("Could not set the properties using the arguments that were passed in. The "
                                "argument overload method for " +
                                record.GetName() + " threw an exception with the following message:\n" +
                                what);
    };
    try
    {
        function(&command);
    }
    catch (VRMError*)
    {
        throw;
    }
    catch (const std::exception& error)
    {
        throw failure(error.what());
    }
    catch (...)
    {
        throw failure("Unknown Exception");
    }
}

// Whether the argument can be set to the property; with kept given, the value is kept there. A value of
// exactly the property's plain type is kept where it is, without extraction.
QDX_ALWAYS_INLINE bool CanSet(const PropertyModel& property, const WeakValue& argument, KeptValue* kept)
{
    if (kept == nullptr)
    {
        return property.PlainDataOf(argument) != nullptr || property.CanBeSetFrom(argument);
    }
    kept->data = property.PlainDataOf(argument);
    return kept->data != nullptr || property.CanBeSetFromKeeping(argument, *kept);
}

// Only a weak value of the options type's name, or a vector that may hold one, can be an options object:
// the length of its type name tells most arguments apart without comparing names.
bool MayBeOptions(const WeakValue& value)
{
    static const std::size_t vectorNameSize = WeakValue::GetVectorName().size();
    const std::size_t size = value.GetRootName().size();
    return size == OptionsTypeName.size() || size == vectorNameSize;
}

// What setting reads when matching kept nothing.
const KeptValue NothingKept{};

// Whether a signature takes that many arguments: all its required properties and at most all of them.
bool CountFits(const CommandSchema::Resolved& resolved, std::size_t count)
{
    return count >= resolved.required && count <= resolved.properties.size();
}

// How far the arguments got through a signature: they fit, or which count or argument did not.
struct Trial
{
    SignatureFit::Outcome outcome;
    std::size_t argument;
};

// The one walk over a signature that both matching and its explanation take. Matching reports a name
// that is no property as PropertyManager does; an explanation counts it as a misfit. With kept given,
// the values extracted are kept there, one per argument.
template <bool Explaining>
Trial Walk(const ArgumentList& signature, const CommandSchema::Resolved& resolved,
           const std::shared_ptr<WeakValue>* arguments, std::size_t count, KeptValue* kept = nullptr)
{
    if (!resolved.complete && !Explaining &&
        std::count(resolved.properties.begin(), resolved.properties.end(), nullptr) != 0)
    {
        QDXContractAssertImpl(false, "Could not find property!", SourcePath, 364);
    }
    if (!CountFits(resolved, count))
    {
        return Trial{
            count < resolved.required ? SignatureFit::Outcome::TooFew : SignatureFit::Outcome::TooMany, 0};
    }
    const PropertyModel* const* properties = resolved.properties.data();
    for (std::size_t index = 0; index < count; ++index)
    {
        const PropertyModel* property = properties[index];
        if (property == nullptr && !Explaining)
        {
            ThrowUnknownArgumentProperty(signature.Begin()[index]);
        }
        if (property == nullptr || !arguments[index] ||
            !CanSet(*property, *arguments[index], kept != nullptr ? kept + index : nullptr))
        {
            return Trial{SignatureFit::Outcome::Mismatch, index};
        }
    }
    return Trial{SignatureFit::Outcome::Fits, 0};
}

} // namespace

// ---- ReflectionInfo: the shared schema

/// The reads of a call's common path, defined in the class so that they are inline within this file:
/// the compiler inlines these where it keeps members of the record as calls.
struct ReflectionInfo::CallPath
{
    /// The shared schema while every registration agreed with it and the handles were not handed out
    /// for changing; else null.
    static const CommandSchema* SharedAsRegistered(const ReflectionInfo& record)
    {
        return record._end != nullptr && record._next == record._end && !record._detached
                   ? record._schema.get()
                   : nullptr;
    }

    static const CommandSchema& View(const ReflectionInfo& record,
                                     std::shared_ptr<const CommandSchema>& holder)
    {
        const CommandSchema* shared = SharedAsRegistered(record);
        return shared != nullptr ? *shared : record.View(holder);
    }

    /// The name and texts registered so far, without leaving a shared schema that agreed so far.
    static const CommandSchema::Info* RegisteredInfo(const ReflectionInfo& record)
    {
        if (!record._schema)
        {
            return nullptr;
        }
        if (record._next == record._end)
        {
            return record._schema->CurrentInfo();
        }
        return record._schema->InfoAfter(static_cast<std::size_t>(record._next - record._schema->Steps()));
    }

    /// Calls visit with the record's schema, the options object's and the command its record reads,
    /// once the options object is known to be of the record's command: one of the command's own class
    /// shares the schema, and with it the name. A copied record reads the command of its source.
    template <class Visit>
    static void WithOptionsSchemas(const ReflectionInfo& record, const CommandBase& optionsCommand,
                                   Visit visit)
    {
        const ReflectionInfo& options = optionsCommand.GetReflectionInfo();
        const CommandSchema* shared = SharedAsRegistered(record);
        if (shared != nullptr && shared->HasName() && shared == SharedAsRegistered(options))
        {
            visit(*shared, *shared, options._command);
            return;
        }
        CheckOptionsCommandName(record, optionsCommand);
        std::shared_ptr<const CommandSchema> optionsHolder;
        std::shared_ptr<const CommandSchema> holder;
        const CommandSchema& optionsSchema = View(options, optionsHolder);
        visit(View(record, holder), optionsSchema, options._command);
    }

    /// Copies the output and input/output values of the source command into the command.
    static void CopyOutputs(const CommandSchema& schema, CommandBase* command,
                            const CommandSchema& sourceSchema, const CommandBase* sourceCommand)
    {
        ForEachCounterpart(schema, sourceSchema, sourceSchema.OutputProperties(),
                           [&](const PropertyModel& property, const PropertyModel* target)
                           {
                               if (target == nullptr)
                               {
                                   throw std::logic_error("Property name mismatch");
                               }
                               target->CopyFrom(command, property, sourceCommand);
                           });
    }

    static CommandBase* TrailingOptionsCommand(const ReflectionInfo& record, const Arguments& arguments)
    {
        // Only a last argument that may be an options object is looked at closely; an empty pointer is.
        if (arguments.empty() || (arguments.back() && !MayBeOptions(*arguments.back())))
        {
            return nullptr;
        }
        const std::shared_ptr<WeakValue>& last = arguments.back();
        if (!last)
        {
            ThrowUnusableArgument(record, arguments.size(), " is missing (an empty pointer).");
        }
        void* data = last->GetData();
        if (last->GetRootName() != OptionsTypeName && !last->GetData(std::string(OptionsTypeName), data))
        {
            return nullptr;
        }
        const auto* holder = static_cast<const std::shared_ptr<CommandBase>*>(data);
        if (holder == nullptr || !*holder)
        {
            ThrowUnusableArgument(record, arguments.size(), " is an options object that holds no command.");
        }
        return holder->get();
    }
};

namespace
{

// The schema offered to the next record constructed on this thread, by the module whose construction
// function runs, and only while it runs (the module restores the earlier offer after it); a thread of its
// own sees no offer, so records built there share nothing.
// Within the library's own thread-local block, read without a call where the platform allows.
#if defined(__ELF__)
__attribute__((tls_model("initial-exec")))
#endif
thread_local const std::shared_ptr<CommandSchema>* offeredSchema = nullptr;

} // namespace

QDX_HOT_PATH ReflectionInfo::ReflectionInfo(CommandBase* command) : _command(command)
{
    if (command == nullptr)
    {
        throw std::invalid_argument("NULL Command used to create a reflection info.");
    }
    // The first record of a construction is the command's own: its base is built before its members.
    if (const std::shared_ptr<CommandSchema>* offered = offeredSchema)
    {
        offeredSchema = nullptr;
        if (*offered)
        {
            _schema = *offered;
            _next = _schema->Steps();
            _end = _next + _schema->StepCount();
        }
    }
}

ReflectionInfo::ReflectionInfo(const ReflectionInfo& other)
    : _schema(other._end != nullptr || !other._schema ? other._schema
                                                      : other._schema->Prefix(other._schema->StepCount())),
      _next(other._next), _end(other._end), _detached(other._detached), _command(other._command),
      _handles(other._handles ? std::make_shared<BoundHandles>(*other._handles) : nullptr)
{
}

ReflectionInfo& ReflectionInfo::operator=(const ReflectionInfo& other)
{
    if (this != &other)
    {
        ReflectionInfo copy(other);
        std::swap(_schema, copy._schema);
        std::swap(_next, copy._next);
        std::swap(_end, copy._end);
        std::swap(_command, copy._command);
        std::swap(_handles, copy._handles);
        std::swap(_detached, copy._detached);
    }
    return *this;
}

QDX_HOT_PATH ReflectionInfo::~ReflectionInfo() = default;

QDX_HOT_PATH const std::shared_ptr<CommandSchema>*
ReflectionInfo::OfferSchema(const std::shared_ptr<CommandSchema>* schema)
{
    const std::shared_ptr<CommandSchema>* earlier = offeredSchema;
    offeredSchema = schema;
    return earlier;
}

std::shared_ptr<CommandSchema> ReflectionInfo::Publish() const
{
    const CommandSchema& settled = Settled();
    if (_end != nullptr || !_schema || _detached || !settled.IsShareable())
    {
        return nullptr;
    }
    _next = _schema->Steps() + _schema->StepCount();
    _end = _next;
    return _schema;
}

template <class Agrees> bool ReflectionInfo::Replay(Agrees agrees)
{
    if (_end != nullptr && agrees(*_schema, static_cast<std::size_t>(_next - _schema->Steps())))
    {
        ++_next;
        return true;
    }
    return false;
}

CommandSchema& ReflectionInfo::Own()
{
    Diverged();
    if (!_schema)
    {
        _schema = std::make_shared<CommandSchema>();
    }
    return *_schema;
}

const CommandSchema& ReflectionInfo::Diverged() const
{
    if (_end != nullptr && _next != _end)
    {
        // The steps agreed so far become this record's own: the shared schema is never changed.
        _schema = _schema->Prefix(static_cast<std::size_t>(_next - _schema->Steps()));
        _next = nullptr;
        _end = nullptr;
    }
    return _schema ? *_schema : EmptySchema();
}

const CommandSchema& ReflectionInfo::View(std::shared_ptr<const CommandSchema>& holder) const
{
    const CommandSchema& settled = Settled();
    if (!_detached)
    {
        return settled;
    }
    // The handles were handed out for changing: the record's properties are what they are now.
    holder = _handles->View(settled);
    return *holder;
}

BoundHandles& ReflectionInfo::Materialized() const
{
    if (!_handles)
    {
        _handles = std::make_shared<BoundHandles>(Settled(), _schema, _command);
    }
    return *_handles;
}

// ---- ReflectionInfo: registration

void ReflectionInfo::RegisterCommandInfo(std::string name, std::wstring_view description,
                                         DetailedDescriptionFunction detailedDescriptionFunction)
{
    if (!ReplayInfo(name, description, detailedDescriptionFunction))
    {
        AddInfo(std::move(name), description, detailedDescriptionFunction);
    }
}

QDX_HOT_PATH bool ReflectionInfo::ReplayInfo(std::string_view name,
                                             const QDXCommandsNamespace::RegisteredText& description,
                                             DetailedDescriptionFunction detailedDescriptionFunction)
{
    return Replay([&](const CommandSchema& schema, std::size_t position)
                  { return schema.NextIsInfo(position, name, description, detailedDescriptionFunction); });
}

void ReflectionInfo::AddInfo(std::string name, std::wstring_view description,
                             DetailedDescriptionFunction detailedDescriptionFunction)
{
    QDXCommandsNamespace::Internal::CheckedName(name, "extension");
    Own().SetInfo(std::move(name), description, detailedDescriptionFunction);
}

void ReflectionInfo::Register(const PropertyBase& property)
{
    // A ready handle belongs to one object: the schema becomes this record's alone.
    RegisterModel(std::make_shared<HandlePropertyModel>(property), false);
    Own().MarkUnshareable();
}

void ReflectionInfo::RegisterReturnValue(const PropertyBase& property)
{
    RegisterModel(std::make_shared<HandlePropertyModel>(property), true);
    Own().MarkUnshareable();
}

QDX_HOT_PATH bool ReflectionInfo::ReplayProperty(const PropertyRegistration& registration, bool isReturnValue)
{
    return Replay([&](const CommandSchema& schema, std::size_t position)
                  { return schema.NextIsProperty(position, registration, isReturnValue); });
}

void ReflectionInfo::RegisterModel(const std::shared_ptr<const PropertyModel>& model, bool isReturnValue)
{
    CommandSchema& schema = Own();
    if (isReturnValue)
    {
        schema.SetReturnValue(model);
    }
    else
    {
        schema.AddProperty(model);
    }
    if (_handles)
    {
        _handles->Add(model, isReturnValue, _command);
    }
}

CommandBase& ReflectionInfo::Command() const
{
    if (_command == nullptr)
    {
        throw std::logic_error("NULL _pCommand in ReflectionInfo object\n");
    }
    return *_command;
}

void ReflectionInfo::RegisterArgList(ArgumentList& list, ArgumentList::ConversionFunction function)
{
    if (!ReplaySignature(list, function))
    {
        Own().AddSignature(list);
    }
}

void ReflectionInfo::RegisterArgList(ArgumentList&& list, ArgumentList::ConversionFunction function)
{
    if (!ReplaySignature(list, function))
    {
        Own().AddSignature(std::move(list));
    }
}

QDX_HOT_PATH bool ReflectionInfo::ReplaySignature(ArgumentList& list,
                                                  ArgumentList::ConversionFunction function)
{
    Command();
    list.SetConversionFunction(function);
    if (Replay([&](const CommandSchema& schema, std::size_t position)
               { return schema.NextIsSignature(position, list, function); }))
    {
        return true;
    }
    CheckSignature(list);
    return false;
}

void ReflectionInfo::CheckSignature(const ArgumentList& list) const
{
    // Optional properties must form the tail, so that arguments fill a prefix of the signature. An
    // unknown name is reported before any order problem, as the names are read left to right.
    std::shared_ptr<const CommandSchema> holder;
    const CommandSchema& schema = View(holder);
    const std::string* lastOptional = nullptr;
    const std::string* misplacedOptional = nullptr;
    for (ArgumentList::ConstIterator name = list.Begin(); name != list.End(); ++name)
    {
        const PropertyModel* property = schema.FindProperty(*name);
        if (property == nullptr)
        {
            throw std::logic_error("The signature argument (" + *name +
                                   ") does not exist in the list of available properties for " + GetName() +
                                   "\n");
        }
        if (property->IsOptional())
        {
            lastOptional = &*name;
        }
        else if (lastOptional != nullptr && misplacedOptional == nullptr)
        {
            misplacedOptional = lastOptional;
        }
    }
    if (misplacedOptional != nullptr)
    {
        throw std::logic_error("The signature argument (" + *misplacedOptional + ") for the command (" +
                               GetName() + ") cannot be followed by properties that are not optional.\n");
    }
}

void ReflectionInfo::RegisterEnumInfo(const EnumInfo& info)
{
    RegisterEnumeration(info, std::string());
}

bool ReflectionInfo::ReplayEnumeration(const std::string& propertyName, const EnumInfo& values,
                                       const std::vector<std::string>* subset)
{
    return Replay([&](const CommandSchema& schema, std::size_t position)
                  { return schema.NextIsEnumeration(position, propertyName, values, subset); });
}

std::size_t ReflectionInfo::KnownCommandSize() const
{
    const CommandSchema& schema = Settled();
    std::size_t size = schema.ReturnValue() != nullptr ? schema.ReturnValue()->CommandSize() : 0;
    for (const std::shared_ptr<const PropertyModel>& property : schema.Properties())
    {
        size = std::max(size, property->CommandSize());
    }
    return size;
}

bool ReflectionInfo::ReplayEnumerated(std::string_view propertyName,
                                      const QDXCommandsNamespace::Enumerated& values)
{
    return Replay([&](const CommandSchema& schema, std::size_t position)
                  { return schema.NextIsEnumerated(position, propertyName, values); });
}

void ReflectionInfo::RegisterEnumeration(EnumInfo info, std::string propertyName, bool checked)
{
    Own().AddEnumeration(std::move(info), std::move(propertyName), checked);
}

bool ReflectionInfo::HasProperty(const std::string& name) const
{
    std::shared_ptr<const CommandSchema> holder;
    return View(holder).FindProperty(name) != nullptr;
}

std::string ReflectionInfo::PropertyTypeName(const std::string& name) const
{
    std::shared_ptr<const CommandSchema> holder;
    if (name == "returnValue" && ReturnModel(Settled()).GetStrongTypeInstance().GetName() == "int")
    {
        return "int";
    }
    const PropertyModel* property = View(holder).FindProperty(name);
    if (property == nullptr)
    {
        throw std::logic_error("Could not find property (" + name + ").");
    }
    return property->GetStrongTypeInstance().GetName();
}

// ---- ReflectionInfo: arguments in

QDX_HOT_PATH void ReflectionInfo::SetPropertiesFrom(const Arguments& arguments)
{
    for (std::size_t index = 0; index < arguments.size(); ++index)
    {
        if (!arguments[index])
        {
            ThrowUnusableArgument(*this, index + 1, " is missing (an empty pointer).");
        }
    }
    std::size_t positional = arguments.size();
    if (CommandBase* options = CallPath::TrailingOptionsCommand(*this, arguments))
    {
        CallPath::WithOptionsSchemas(
            *this, *options,
            [&](const CommandSchema& schema, const CommandSchema& optionsSchema, const CommandBase* source)
            {
                ForEachCounterpart(
                    schema, optionsSchema, optionsSchema.OptionalProperties(),
                    [&](const PropertyModel& property, const PropertyModel* target)
                    {
                        if (target == nullptr)
                        {
                            // Without a value there is nothing to set, which is reported as a value not set.
                            std::shared_ptr<WeakValue> value;
                            property.GetInto(source, value);
                            if (value)
                            {
                                ThrowUnknownArgumentProperty(property.GetName());
                            }
                        }
                        if (target == nullptr || !target->SetFromPropertyOf(_command, property, source))
                        {
                            throw std::logic_error("Unable to set property " + property.GetName() +
                                                   " from the options object\n");
                        }
                    });
            });
        --positional;
    }
    SetSignaturePropertiesFrom(ArgumentRange{arguments.data(), positional});
}

bool ReflectionInfo::SetPropertyFrom(const std::string& name, const std::shared_ptr<const WeakValue>& value)
{
    std::shared_ptr<const CommandSchema> holder;
    const PropertyModel* property = View(holder).FindProperty(name);
    if (property == nullptr)
    {
        ThrowUnknownArgumentProperty(name);
    }
    if (!value)
    {
        throw std::invalid_argument("The value for the property " + name + " is missing (an empty pointer).");
    }
    return property->SetFrom(_command, *value);
}

void ReflectionInfo::GetPropertyValue(const std::string& name, std::shared_ptr<WeakValue>& value) const
{
    std::shared_ptr<const CommandSchema> holder;
    const PropertyModel* property = View(holder).FindProperty(name);
    if (property == nullptr)
    {
        throw std::logic_error("Attempted to access non-existent property (" + name + ") by name.");
    }
    property->GetInto(_command, value);
}

SignatureFit ReflectionInfo::FitSignature(int signatureIndex, const Arguments& arguments,
                                          std::size_t count) const
{
    std::shared_ptr<const CommandSchema> holder;
    const CommandSchema& schema = View(holder);
    const auto index = static_cast<std::size_t>(signatureIndex);
    const ArgumentList& signature = schema.Signatures().at(index);
    const CommandSchema::Resolved& resolved = schema.ResolvedSignature(index);
    const Trial trial = Walk<true>(signature, resolved, arguments.data(), std::min(count, arguments.size()));
    SignatureFit fit{trial.outcome, resolved.required, trial.argument, std::string()};
    const PropertyModel* expected =
        trial.outcome == SignatureFit::Outcome::Mismatch ? resolved.properties[trial.argument] : nullptr;
    if (expected != nullptr)
    {
        fit.expectedTypeDocName = expected->GetStrongTypeInstance().GetDocName(false);
    }
    return fit;
}

QDX_HOT_PATH void ReflectionInfo::SetSignaturePropertiesFrom(ArgumentRange arguments)
{
    std::shared_ptr<const CommandSchema> holder;
    const CommandSchema& schema = CallPath::View(*this, holder);
    const std::vector<ArgumentList>& signatures = schema.Signatures();
    if (signatures.empty())
    {
        QDXContractAssertImpl(false, nullptr, SourcePath, 449);
    }
    // The values extracted while the fitting signature is tested are the ones set: each argument is
    // extracted once. A trial that does not fit leaves the kept values of the first fit alone.
    constexpr std::size_t KeptCapacity = 8;
    std::array<KeptValue, KeptCapacity> first;
    std::array<KeptValue, KeptCapacity> second;
    const bool keeping = arguments.size <= KeptCapacity;
    KeptValue* trial = keeping ? first.data() : nullptr;
    KeptValue* fitted = keeping ? second.data() : nullptr;
    int fits = 0;
    std::size_t fitting = 0;
    // Read once: the calls in the loop could change any vector as far as the compiler knows.
    const std::size_t signatureCount = signatures.size();
    for (std::size_t index = 0; index < signatureCount; ++index)
    {
        // The count alone rules most signatures out, without a call.
        const CommandSchema::Resolved& resolved = schema.ResolvedSignature(index);
        if (resolved.complete && !CountFits(resolved, arguments.size))
        {
            continue;
        }
        if (Walk<false>(signatures[index], resolved, arguments.first, arguments.size, trial).outcome ==
            SignatureFit::Outcome::Fits)
        {
            if (++fits == 1)
            {
                std::swap(trial, fitted);
            }
            fitting = index;
        }
    }
    if (fits != 1)
    {
        ThrowNoSingleFit(*this, fits);
    }
    const ArgumentList& signature = signatures[fitting];
    // A signature fits no more arguments than it names, so every argument is set.
    const PropertyModel* const* properties = schema.ResolvedSignature(fitting).properties.data();
    for (std::size_t index = 0; index < arguments.size; ++index)
    {
        const KeptValue& kept = keeping ? fitted[index] : NothingKept;
        if (!properties[index]->SetFromKept(_command, kept, *arguments.first[index]))
        {
            ThrowUnextractable(signature.Begin()[index]);
        }
    }
    _matchedSignature = static_cast<int>(fitting);
    if (!schema.EnumerationChecks().empty())
    {
        CheckEnumeratedValues(schema);
    }
    if (const ArgumentList::ConversionFunction function = signature.GetConversionFunction())
    {
        RunConversionFunction(*this, *_command, function);
    }
}

void ReflectionInfo::CheckEnumeratedValues(const CommandSchema& schema) const
{
    for (const CommandSchema::EnumerationCheck& check : schema.EnumerationChecks())
    {
        std::shared_ptr<WeakValue> held;
        check.property->GetInto(_command, held);
        int value = 0;
        if (!QDXCommandsNamespace::IntType::Extract(*held, value))
        {
            continue; // only int properties take checked enumerations
        }
        const EnumInfo& enumeration = schema.Enumerations()[check.enumeration];
        if (std::any_of(enumeration.Begin(), enumeration.End(),
                        [value](const EnumInfo::Value& entry) { return entry.second == value; }))
        {
            continue;
        }
        std::string values;
        for (EnumInfo::ConstIterator entry = enumeration.Begin(); entry != enumeration.End(); ++entry)
        {
            values += (entry == enumeration.Begin() ? "" : ", ") + entry->first + " (" +
                      std::to_string(entry->second) + ")";
        }
        throw std::invalid_argument("The value " + std::to_string(value) + " of the property " +
                                    check.property->GetName() + " of " + GetName() + " is none of " +
                                    enumeration.GetName() + ": " + values + ".");
    }
}

void ReflectionInfo::CallArgumentConversionMethod(int signatureIndex)
{
    Command(); // a record without command fails before anything else
    if (signatureIndex < 0 || signatureIndex >= GetNumberOfSignatures())
    {
        throw std::out_of_range("The command " + GetName() + " has no signature with the index " +
                                std::to_string(signatureIndex) + ".");
    }
    const ArgumentList::ConversionFunction function =
        Settled().Signatures()[static_cast<std::size_t>(signatureIndex)].GetConversionFunction();
    if (function != nullptr)
    {
        RunConversionFunction(*this, Command(), function);
    }
}

// ---- ReflectionInfo: values out

QDX_HOT_PATH void ReflectionInfo::CopyOutAndInOutValuesInto(Arguments& arguments) const
{
    if (CommandBase* options = CallPath::TrailingOptionsCommand(*this, arguments))
    {
        CallPath::WithOptionsSchemas(
            *this, *options,
            [&](const CommandSchema& schema, const CommandSchema& optionsSchema, CommandBase* target)
            { CallPath::CopyOutputs(optionsSchema, target, schema, _command); });
    }
}

void ReflectionInfo::SetOutAndInOutPropertiesFrom(const ReflectionInfo& source)
{
    std::shared_ptr<const CommandSchema> sourceHolder;
    std::shared_ptr<const CommandSchema> holder;
    const CommandSchema& sourceSchema = CallPath::View(source, sourceHolder);
    CallPath::CopyOutputs(CallPath::View(*this, holder), _command, sourceSchema, source._command);
}

// ---- ReflectionInfo: queries

// The name and texts are read where they were registered: a constructor that reads them between its
// registrations stays on its shared schema.
QDX_HOT_PATH const std::string& ReflectionInfo::GetName() const
{
    const CommandSchema::Info* info = CallPath::RegisteredInfo(*this);
    if (info == nullptr || info->name.empty())
    {
        throw std::logic_error(
            "No command name registered in this reflection info.  Make sure your strong command "
            "has a call to RegisterReflectionInfo in the constructor");
    }
    return info->name;
}

const std::wstring& ReflectionInfo::GetDescription() const
{
    const CommandSchema::Info* info = CallPath::RegisteredInfo(*this);
    return info != nullptr ? info->description.Get() : EmptySchema().Description();
}

std::wstring ReflectionInfo::GetDetailedDescription(const IDocumentationFormatter& formatter) const
{
    const CommandSchema::Info* info = CallPath::RegisteredInfo(*this);
    return info != nullptr && info->detailedDescriptionFunction != nullptr
               ? info->detailedDescriptionFunction(formatter)
               : std::wstring();
}

const PropertyManager& ReflectionInfo::GetProperties() const
{
    return Materialized().properties;
}

PropertyManager& ReflectionInfo::GetProperties()
{
    BoundHandles& handles = Materialized();
    _detached = true;
    return handles.properties;
}

ReflectionInfo::SignatureIterator ReflectionInfo::BeginArgLists() const
{
    return Settled().Signatures().begin();
}

ReflectionInfo::SignatureIterator ReflectionInfo::EndArgLists() const
{
    return Settled().Signatures().end();
}

int ReflectionInfo::GetNumberOfSignatures() const
{
    return static_cast<int>(Settled().Signatures().size());
}

ReflectionInfo::EnumIterator ReflectionInfo::BeginEnums() const
{
    return Settled().Enumerations().begin();
}

ReflectionInfo::EnumIterator ReflectionInfo::EndEnums() const
{
    return Settled().Enumerations().end();
}

int ReflectionInfo::GetNumberOfEnums() const
{
    return static_cast<int>(Settled().Enumerations().size());
}

bool ReflectionInfo::IsPropertyUsedInSignatures(const std::string& name) const
{
    for (const ArgumentList& signature : Settled().Signatures())
    {
        if (std::find(signature.Begin(), signature.End(), name) != signature.End())
        {
            return true;
        }
    }
    return false;
}

bool ReflectionInfo::ContainsOptionalProperties() const
{
    std::shared_ptr<const CommandSchema> holder;
    return View(holder).HasOptionalProperties();
}

bool ReflectionInfo::ReturnValueSpecified() const
{
    return Settled().ReturnValue() != nullptr;
}

bool ReflectionInfo::GetReturnValue(std::shared_ptr<WeakValue>& value) const
{
    const PropertyModel* returnValue = Settled().ReturnValue();
    if (returnValue == nullptr)
    {
        return false;
    }
    returnValue->GetInto(_command, value);
    return true;
}

QDX_HOT_PATH std::shared_ptr<WeakValue> ReflectionInfo::GetReturnValue() const
{
    std::shared_ptr<WeakValue> value;
    if (!GetReturnValue(value))
    {
        return WeakValue::CreateNullWeakValue();
    }
    return value;
}

QDX_HOT_PATH bool ReflectionInfo::GetPlainReturnValue(void* bytes, const std::string*& typeName) const
{
    const PropertyModel* returnValue = Settled().ReturnValue();
    if (returnValue == nullptr)
    {
        return false;
    }
    // Only the standard scalars, which every host writes to its script as they are: a value of another
    // type may be kept by the host, and must then own its data.
    using namespace QDXCommandsNamespace;
    const StrongTypeBase* type = &returnValue->GetStrongTypeInstance();
    if (type != &IntType::GetInstance() && type != &DoubleType::GetInstance() &&
        type != &BoolType::GetInstance())
    {
        return false;
    }
    return returnValue->GetPlainInto(_command, bytes, typeName);
}

QDXCommandsNamespace::Nullable<PropertyBase> ReflectionInfo::GetReturnValueProperty() const
{
    QDXCommandsNamespace::Nullable<PropertyBase> property;
    if (ReturnValueSpecified())
    {
        property = Materialized().returnValue;
    }
    return property;
}

const std::string& ReflectionInfo::GetReturnValueTypeName() const
{
    return ReturnModel(Settled()).GetStrongTypeInstance().GetName();
}

std::string ReflectionInfo::GetReturnValueTypeDocName() const
{
    return ReturnModel(Settled()).GetStrongTypeInstance().GetDocName(false);
}

bool ReflectionInfo::GetReturnValueIsPrimitiveESType() const
{
    return ReturnModel(Settled()).IsESPrimitive();
}

PropertyBase::FunctionPointer ReflectionInfo::GetReturnValueGetterFunctionPointer() const
{
    return ReturnModel(Settled()).GetGetterFunctionPointer();
}
