// ReflectionInfo_QDX.h - What a command is, what it accepts and returns, and the matching of call arguments.
#pragma once

#include "EnumInfo_QDX.h"
#include "Nullable_QDX.h"
#include "PropertyManager_QDX.h"
#include "QDXExport_QDX.h"
#include "SharedText_QDX.h"

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CommandBase;
class IDocumentationFormatter;
class WeakValue;

/// One signature of a command: the names of its arguments in order and an optional conversion function
/// that runs after the signature's properties were set.
class QDX_API ArgumentList
{
public:
    using ConversionFunction = void (*)(CommandBase*);
    using ConstIterator = std::vector<std::string>::const_iterator;

    ArgumentList();
    /// The names in order, stored with one allocation.
    ArgumentList(std::initializer_list<std::string> names);

    void AddArgument(const std::string& name);
    void AddArgument(std::string&& name);
    void SetConversionFunction(ConversionFunction function) { _conversionFunction = function; }
    ConversionFunction GetConversionFunction() const { return _conversionFunction; }
    int GetSize() const { return static_cast<int>(_names.size()); }
    ConstIterator Begin() const { return _names.begin(); }
    ConstIterator End() const { return _names.end(); }

private:
    std::vector<std::string> _names;
    ConversionFunction _conversionFunction;
};

/// The reflection record a command fills in its constructor. At call time it applies a trailing
/// options object, picks the one signature the other arguments fit, sets that signature's properties
/// and runs its conversion function; after the run it copies output values into the options object.
class QDX_API ReflectionInfo
{
public:
    using Arguments = std::vector<std::shared_ptr<WeakValue>>;
    using DetailedDescriptionFunction = std::wstring (*)(const IDocumentationFormatter&);
    using SignatureIterator = std::vector<ArgumentList>::const_iterator;
    using EnumIterator = std::vector<EnumInfo>::const_iterator;

    /// Throws std::invalid_argument for a null command.
    explicit ReflectionInfo(CommandBase* command);
    ReflectionInfo(const ReflectionInfo& other);
    ReflectionInfo& operator=(const ReflectionInfo& other);
    ~ReflectionInfo();

    void RegisterCommandInfo(std::string name, std::wstring_view description,
                             DetailedDescriptionFunction detailedDescriptionFunction);
    void Register(const PropertyBase& property);
    void Register(PropertyBase&& property);
    /// Stores the function in the list, checks that its names are properties with the optional ones
    /// last, and appends a copy.
    void RegisterArgList(ArgumentList& list, ArgumentList::ConversionFunction function);
    /// The same for a list the caller no longer needs: it is moved in instead of copied.
    void RegisterArgList(ArgumentList&& list, ArgumentList::ConversionFunction function);
    void RegisterReturnValue(const PropertyBase& property);
    void RegisterReturnValue(PropertyBase&& property);
    void RegisterEnumInfo(const EnumInfo& info);
    void RegisterEnumInfo(EnumInfo&& info);

    /// Empty pointers in the arguments are rejected with std::invalid_argument naming their position.
    void SetPropertiesFrom(const Arguments& arguments);
    void CallArgumentConversionMethod(int signatureIndex);
    /// Writes into the options object passed last, if any; the vector itself is left unchanged.
    void CopyOutAndInOutValuesInto(Arguments& arguments) const;
    void SetOutAndInOutPropertiesFrom(const ReflectionInfo& source);

    /// Throws std::logic_error while no name is registered.
    const std::string& GetName() const;
    const std::wstring& GetDescription() const { return _description.Get(); }
    std::wstring GetDetailedDescription(const IDocumentationFormatter& formatter) const;
    const PropertyManager& GetProperties() const { return _properties; }
    PropertyManager& GetProperties() { return _properties; }

    SignatureIterator BeginArgLists() const { return _signatures.begin(); }
    SignatureIterator EndArgLists() const { return _signatures.end(); }
    int GetNumberOfSignatures() const { return static_cast<int>(_signatures.size()); }
    EnumIterator BeginEnums() const { return _enums.begin(); }
    EnumIterator EndEnums() const { return _enums.end(); }
    int GetNumberOfEnums() const { return static_cast<int>(_enums.size()); }

    bool IsPropertyUsedInSignatures(const std::string& name) const;
    bool ContainsOptionalProperties() const;
    bool ReturnValueSpecified() const { return _returnValueSpecified; }
    bool ReturnsVoid() const { return _returnsVoid; }

    /// False, and the pointer untouched, when the command returns nothing.
    bool GetReturnValue(std::shared_ptr<WeakValue>& value) const;
    /// A null weak value when the command returns nothing.
    std::shared_ptr<WeakValue> GetReturnValue() const;
    QDXCommandsNamespace::Nullable<PropertyBase> GetReturnValueProperty() const;
    const std::string& GetReturnValueTypeName() const;
    std::string GetReturnValueTypeDocName() const;
    bool GetReturnValueIsPrimitiveESType() const;
    PropertyBase::FunctionPointer GetReturnValueGetterFunctionPointer() const;

private:
    // A view of the leading part of an argument vector: matching never copies the vector.
    struct ArgumentRange
    {
        const std::shared_ptr<WeakValue>* first;
        std::size_t size;
    };

    bool ArgumentsMatchSignature(ArgumentRange arguments, const ArgumentList& signature);
    void SetSignaturePropertiesFrom(ArgumentRange arguments);
    CommandBase* TrailingOptionsCommand(const Arguments& arguments) const;
    void CheckOptionsCommandName(const CommandBase& optionsCommand) const;
    std::string ConversionFailurePrefix() const;
    CommandBase& Command() const;
    void CheckSignature(const ArgumentList& list) const;
    void ReserveSignatures();

    std::string _name;
    QDXCommandsNamespace::SharedText _description;
    DetailedDescriptionFunction _detailedDescriptionFunction;
    PropertyManager _properties;
    bool _returnValueSpecified;
    bool _returnsVoid;
    PropertyBase _returnValue;
    std::vector<ArgumentList> _signatures;
    CommandBase* _command;
    std::vector<EnumInfo> _enums;
};
