// ReflectionInfo_QDX.cpp - What a command is, what it accepts and returns, and the matching of call
// arguments.
#include "ReflectionInfo_QDX.h"

#include "CommandBase_QDX.h"
#include "QDXContract_QDX.h"
#include "TypedValues/NameRules_QDX.h"
#include "VRMError.h"
#include "WeakValue_QDX.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace
{

// The source path that the contract assertions of matching report.
const char* const SourcePath = "QDXCommandsInfra.m/src/ReflectionInfo_QDX";

const std::string& OptionsTypeName()
{
    static const std::string name("CommandOptions");
    return name;
}

const char* const NullCommandMessage = "NULL _pCommand in ReflectionInfo object\n";

} // namespace

// ---- ArgumentList

ArgumentList::ArgumentList() : _conversionFunction(nullptr) {}

ArgumentList::ArgumentList(std::initializer_list<std::string> names)
    : _names(names), _conversionFunction(nullptr)
{
}

void ArgumentList::AddArgument(const std::string& name)
{
    _names.push_back(name);
}

void ArgumentList::AddArgument(std::string&& name)
{
    _names.push_back(std::move(name));
}

// ---- ReflectionInfo: registration

ReflectionInfo::ReflectionInfo(CommandBase* command)
    : _detailedDescriptionFunction(nullptr), _returnValueSpecified(false), _returnsVoid(true),
      _command(command)
{
    if (command == nullptr)
    {
        throw std::invalid_argument("NULL Command used to create a reflection info.");
    }
}

ReflectionInfo::ReflectionInfo(const ReflectionInfo& other) = default;
ReflectionInfo& ReflectionInfo::operator=(const ReflectionInfo& other) = default;
ReflectionInfo::~ReflectionInfo() = default;

void ReflectionInfo::RegisterCommandInfo(std::string name, std::wstring_view description,
                                         DetailedDescriptionFunction detailedDescriptionFunction)
{
    QDXCommandsNamespace::Internal::CheckedName(name, "extension");
    _name = std::move(name);
    _description = QDXCommandsNamespace::SharedText(description);
    _detailedDescriptionFunction = detailedDescriptionFunction;
}

void ReflectionInfo::Register(const PropertyBase& property)
{
    _properties.AddProperty(property);
}

void ReflectionInfo::Register(PropertyBase&& property)
{
    _properties.AddProperty(std::move(property));
}

CommandBase& ReflectionInfo::Command() const
{
    if (_command == nullptr)
    {
        throw std::logic_error(NullCommandMessage);
    }
    return *_command;
}

void ReflectionInfo::RegisterArgList(ArgumentList& list, ArgumentList::ConversionFunction function)
{
    Command();
    list.SetConversionFunction(function);
    CheckSignature(list);
    ReserveSignatures();
    _signatures.push_back(list);
}

void ReflectionInfo::RegisterArgList(ArgumentList&& list, ArgumentList::ConversionFunction function)
{
    Command();
    list.SetConversionFunction(function);
    CheckSignature(list);
    ReserveSignatures();
    _signatures.push_back(std::move(list));
}

void ReflectionInfo::ReserveSignatures()
{
    // Commands register a few signatures on every construction; grow once, not per signature.
    if (_signatures.empty())
    {
        _signatures.reserve(4);
    }
}

void ReflectionInfo::CheckSignature(const ArgumentList& list) const
{
    // Optional properties must form the tail, so that arguments fill a prefix of the signature. An
    // unknown name is reported before any order problem, as the names are read left to right.
    const std::string* lastOptional = nullptr;
    const std::string* misplacedOptional = nullptr;
    for (ArgumentList::ConstIterator name = list.Begin(); name != list.End(); ++name)
    {
        const PropertyManager::ConstIterator property = _properties.Find(*name);
        if (property == _properties.End())
        {
            throw std::logic_error("The signature argument (" + *name +
                                   ") does not exist in the list of available properties for " + GetName() +
                                   "\n");
        }
        if (property->second.IsOptional())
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

void ReflectionInfo::RegisterReturnValue(const PropertyBase& property)
{
    RegisterReturnValue(PropertyBase(property));
}

void ReflectionInfo::RegisterReturnValue(PropertyBase&& property)
{
    _returnValue = std::move(property);
    _returnValueSpecified = true;
    _returnsVoid = false;
}

void ReflectionInfo::RegisterEnumInfo(const EnumInfo& info)
{
    _enums.push_back(info);
}

void ReflectionInfo::RegisterEnumInfo(EnumInfo&& info)
{
    _enums.push_back(std::move(info));
}

// ---- ReflectionInfo: arguments in

CommandBase* ReflectionInfo::TrailingOptionsCommand(const Arguments& arguments) const
{
    if (arguments.empty())
    {
        return nullptr;
    }
    const std::shared_ptr<WeakValue>& last = arguments.back();
    if (!last)
    {
        throw std::invalid_argument("Argument " + std::to_string(arguments.size()) + " of the call to " +
                                    GetName() + " is missing (an empty pointer).");
    }
    void* data = nullptr;
    if (!last->GetData(OptionsTypeName(), data))
    {
        return nullptr;
    }
    const auto* holder = static_cast<const std::shared_ptr<CommandBase>*>(data);
    if (holder == nullptr || !*holder)
    {
        throw std::invalid_argument("Argument " + std::to_string(arguments.size()) + " of the call to " +
                                    GetName() + " is an options object that holds no command.");
    }
    return holder->get();
}

void ReflectionInfo::CheckOptionsCommandName(const CommandBase& optionsCommand) const
{
    const std::string& optionsName = optionsCommand.GetName();
    if (optionsName != GetName())
    {
        throw std::logic_error(
            "Incompatible options object passed into command. \nOptions object is of type: " + optionsName +
            ".\nCommand is of type: " + GetName() + ".\n");
    }
}

void ReflectionInfo::SetPropertiesFrom(const Arguments& arguments)
{
    for (std::size_t index = 0; index < arguments.size(); ++index)
    {
        if (!arguments[index])
        {
            throw std::invalid_argument("Argument " + std::to_string(index + 1) + " of the call to " +
                                        GetName() + " is missing (an empty pointer).");
        }
    }
    std::size_t positional = arguments.size();
    if (CommandBase* options = TrailingOptionsCommand(arguments))
    {
        CheckOptionsCommandName(*options);
        const PropertyManager& source = options->GetReflectionInfo().GetProperties();
        for (PropertyManager::ConstIterator entry = source.Begin(); entry != source.End(); ++entry)
        {
            if (!entry->second.IsOptional())
            {
                continue;
            }
            std::shared_ptr<WeakValue> value;
            entry->second.GetInto(value);
            if (!value || !_properties.SetPropertyFrom(entry->first, *value))
            {
                throw std::logic_error("Unable to set property " + entry->first +
                                       " from the options object\n");
            }
        }
        --positional;
    }
    SetSignaturePropertiesFrom(ArgumentRange{arguments.data(), positional});
}

bool ReflectionInfo::ArgumentsMatchSignature(ArgumentRange arguments, const ArgumentList& signature)
{
    std::size_t required = 0;
    for (ArgumentList::ConstIterator name = signature.Begin(); name != signature.End(); ++name)
    {
        const PropertyManager::ConstIterator property = _properties.Find(*name);
        if (property == _properties.End())
        {
            QDXContractAssertImpl(false, "Could not find property!", SourcePath, 364);
            continue;
        }
        if (!property->second.IsOptional())
        {
            ++required;
        }
    }
    if (arguments.size < required || arguments.size > static_cast<std::size_t>(signature.GetSize()))
    {
        return false;
    }
    ArgumentList::ConstIterator name = signature.Begin();
    for (std::size_t index = 0; index < arguments.size && name != signature.End(); ++index, ++name)
    {
        if (!_properties.CanPropertyBeSetFrom(*name, *arguments.first[index]))
        {
            return false;
        }
    }
    return true;
}

void ReflectionInfo::SetSignaturePropertiesFrom(ArgumentRange arguments)
{
    QDXContractAssertImpl(!_signatures.empty(), nullptr, SourcePath, 449);
    int fits = 0;
    std::size_t fitting = 0;
    for (std::size_t index = 0; index < _signatures.size(); ++index)
    {
        if (ArgumentsMatchSignature(arguments, _signatures[index]))
        {
            ++fits;
            fitting = index;
        }
    }
    if (fits == 0)
    {
        throw std::invalid_argument("The arguments passed in for " + GetName() +
                                    " do not match any of the available signatures\n");
    }
    if (fits > 1)
    {
        throw std::invalid_argument(
            "The arguments passed in match more than one of the available signatures\n");
    }
    const ArgumentList& signature = _signatures[fitting];
    std::size_t used = 0;
    for (ArgumentList::ConstIterator name = signature.Begin();
         used < arguments.size && name != signature.End(); ++used, ++name)
    {
        if (!_properties.SetPropertyFrom(*name, *arguments.first[used]))
        {
            throw std::logic_error("Unable to extract property " + *name + " from argument list\n");
        }
    }
    QDXContractAssertImpl(used == arguments.size, nullptr, SourcePath, 500);
    CallArgumentConversionMethod(static_cast<int>(fitting));
}

void ReflectionInfo::CallArgumentConversionMethod(int signatureIndex)
{
    CommandBase& command = Command();
    if (signatureIndex < 0 || signatureIndex >= GetNumberOfSignatures())
    {
        throw std::out_of_range("The command " + GetName() + " has no signature with the index " +
                                std::to_string(signatureIndex) + ".");
    }
    const ArgumentList::ConversionFunction function =
        _signatures[static_cast<std::size_t>(signatureIndex)].GetConversionFunction();
    if (function == nullptr)
    {
        return;
    }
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
        throw std::logic_error(ConversionFailurePrefix() + error.what());
    }
    catch (...)
    {
        throw std::logic_error(ConversionFailurePrefix() + "Unknown Exception");
    }
}

std::string ReflectionInfo::ConversionFailurePrefix() const
{
    return "Could not set the properties using the arguments that were passed in. The argument overload "
           "method "
           "for " +
           GetName() + " threw an exception with the following message:\n";
}

// ---- ReflectionInfo: values out

void ReflectionInfo::CopyOutAndInOutValuesInto(Arguments& arguments) const
{
    CommandBase* options = TrailingOptionsCommand(arguments);
    if (options == nullptr)
    {
        return;
    }
    CheckOptionsCommandName(*options);
    options->GetReflectionInfo().SetOutAndInOutPropertiesFrom(*this);
}

void ReflectionInfo::SetOutAndInOutPropertiesFrom(const ReflectionInfo& source)
{
    for (PropertyManager::ConstIterator entry = source._properties.Begin(); entry != source._properties.End();
         ++entry)
    {
        if (entry->second.IsOutOrInOut())
        {
            _properties.SetPropertyFrom(entry->second);
        }
    }
}

// ---- ReflectionInfo: queries

const std::string& ReflectionInfo::GetName() const
{
    if (_name.empty())
    {
        throw std::logic_error(
            "No command name registered in this reflection info.  Make sure your strong command "
            "has a call to RegisterReflectionInfo in the constructor");
    }
    return _name;
}

std::wstring ReflectionInfo::GetDetailedDescription(const IDocumentationFormatter& formatter) const
{
    return _detailedDescriptionFunction != nullptr ? _detailedDescriptionFunction(formatter) : std::wstring();
}

bool ReflectionInfo::IsPropertyUsedInSignatures(const std::string& name) const
{
    for (const ArgumentList& signature : _signatures)
    {
        for (ArgumentList::ConstIterator argument = signature.Begin(); argument != signature.End();
             ++argument)
        {
            if (*argument == name)
            {
                return true;
            }
        }
    }
    return false;
}

bool ReflectionInfo::ContainsOptionalProperties() const
{
    for (PropertyManager::ConstIterator entry = _properties.Begin(); entry != _properties.End(); ++entry)
    {
        if (entry->second.IsOptional())
        {
            return true;
        }
    }
    return false;
}

bool ReflectionInfo::GetReturnValue(std::shared_ptr<WeakValue>& value) const
{
    if (!_returnValueSpecified)
    {
        return false;
    }
    _returnValue.GetInto(value);
    return true;
}

std::shared_ptr<WeakValue> ReflectionInfo::GetReturnValue() const
{
    std::shared_ptr<WeakValue> value;
    if (!GetReturnValue(value))
    {
        return WeakValue::CreateNullWeakValue();
    }
    return value;
}

QDXCommandsNamespace::Nullable<PropertyBase> ReflectionInfo::GetReturnValueProperty() const
{
    QDXCommandsNamespace::Nullable<PropertyBase> property;
    if (_returnValueSpecified)
    {
        property = _returnValue;
    }
    return property;
}

const std::string& ReflectionInfo::GetReturnValueTypeName() const
{
    return _returnValue.GetTypeName();
}

std::string ReflectionInfo::GetReturnValueTypeDocName() const
{
    return _returnValue.GetTypeDocName();
}

bool ReflectionInfo::GetReturnValueIsPrimitiveESType() const
{
    return _returnValue.IsESPrimitive();
}

PropertyBase::FunctionPointer ReflectionInfo::GetReturnValueGetterFunctionPointer() const
{
    return _returnValue.GetGetterFunctionPointer();
}
