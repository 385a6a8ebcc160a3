// ReflectionInfo_QDX.h - What a command is, what it accepts and returns, and the matching of call arguments.
#pragma once

#include "EnumInfo_QDX.h"
#include "Nullable_QDX.h"
#include "PropertyManager_QDX.h"
#include "QDXExport_QDX.h"
#include "detail/AlwaysInline_QDX.h"
#include "detail/SameName_QDX.h"
#include "detail/SchemaStep_QDX.h"
#include "detail/SharedText_QDX.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class BoundHandles;
class CommandBase;
class CommandSchema;
class ExtensionTexts;
class IDocumentationFormatter;
class PropertyModel;
class WeakValue;
namespace QDXCommandsNamespace
{
namespace Internal
{
class ExtensionSchemas;
} // namespace Internal
namespace Detail
{
struct PropertyRegistration;
} // namespace Detail
} // namespace QDXCommandsNamespace

/// One signature of a command: the names of its arguments in order and an optional conversion function
/// that runs after the signature's properties were set.
class QDX_API ArgumentList
{
public:
    using ConversionFunction = void (*)(CommandBase*);
    using ConstIterator = const std::string*;

    ArgumentList() = default;
    ArgumentList(const ArgumentList& other) = default;
    ArgumentList& operator=(const ArgumentList& other) = default;
    /// The moved-from list is left empty.
    ArgumentList(ArgumentList&& other) noexcept;
    ArgumentList& operator=(ArgumentList&& other) noexcept;
    ~ArgumentList() = default;
    /// Literals are read in place: ArgumentList{"a", "b"} builds no string to copy from.
    ArgumentList(std::initializer_list<std::string_view> names)
    {
        for (const std::string_view name : names)
        {
            Append(name);
        }
    }

    void AddArgument(const std::string& name) { Append(name); }
    void AddArgument(std::string&& name) { Append(name); }
    void AddArgument(const char* name) { Append(name); }
    void SetConversionFunction(ConversionFunction function) { _conversionFunction = function; }
    ConversionFunction GetConversionFunction() const { return _conversionFunction; }
    int GetSize() const { return static_cast<int>(_size); }
    ConstIterator Begin() const { return Names(); }
    ConstIterator End() const { return Names() + _size; }
    /// Whether other, converted with function, is this signature again.
    bool Agrees(const ArgumentList& other, ConversionFunction function) const
    {
        return _conversionFunction == function && HasSameNames(other);
    }
    /// Whether both name the same arguments in the same order.
    bool HasSameNames(const ArgumentList& other) const
    {
        if (_size != other._size)
        {
            return false;
        }
        if (_packed && other._packed)
        {
            // Lengths past the last name stay zero, so all of them compare at once.
            std::uint64_t lengths = 0;
            std::uint64_t otherLengths = 0;
            std::memcpy(&lengths, _packedLengths, sizeof lengths);
            std::memcpy(&otherLengths, other._packedLengths, sizeof otherLengths);
            return lengths == otherLengths && QDXCommandsNamespace::Detail::SameName(
                                                  std::string_view(PackedText(), _packedSize),
                                                  std::string_view(other.PackedText(), other._packedSize));
        }
        return HaveSameStrings(other);
    }

private:
    // A command builds its signatures on every construction: a few short names are packed in place,
    // and strings are made only when someone reads the names.
    static constexpr std::size_t PackedNames = sizeof(std::uint64_t);
    static constexpr std::size_t PackedBytes = 40; // at most what CopyName copies

    const std::string* Names() const;
    void Append(std::string_view name)
    {
        if (!_packed || _named || _size == PackedNames || name.size() > PackedBytes - _packedSize)
        {
            AppendUnpacked(name);
            return;
        }
        _packedLengths[_size++] = static_cast<unsigned char>(name.size());
        QDXCommandsNamespace::Detail::CopyName(_packedBytes + _packedSize, name);
        _packedSize += name.size();
    }
    void AppendUnpacked(std::string_view name);
    bool HaveSameStrings(const ArgumentList& other) const;
    std::string_view PackedName(std::size_t index, std::size_t& offset) const;
    const char* PackedText() const { return reinterpret_cast<const char*>(_packedBytes); }

    std::size_t _size = 0;
    ConversionFunction _conversionFunction = nullptr;
    /// The names once they are strings: all of them when the list is not packed, else a copy made for
    /// reading.
    mutable std::vector<std::string> _names;
    mutable bool _named = false;
    bool _packed = true;
    unsigned char _packedLengths[PackedNames] = {};
    std::size_t _packedSize = 0;
    /// Only the first _packedSize bytes are ever read.
    unsigned char _packedBytes[PackedBytes];
};

/// How the arguments of a call meet one signature: they fit, there are too many or too few, or the
/// argument at a position cannot be set to its property.
struct SignatureFit
{
    enum class Outcome
    {
        Fits,
        TooMany,
        TooFew,
        Mismatch
    };
    Outcome outcome = Outcome::Fits;
    /// The number of the signature's required properties.
    std::size_t required = 0;
    /// For a mismatch: the position of the argument, and the documentation name of its property's type
    /// (empty when the name is no property).
    std::size_t argument = 0;
    std::string expectedTypeDocName;
};

/// The reflection record a command fills in its constructor. At call time it applies a trailing
/// options object, picks the one signature the other arguments fit, sets that signature's properties
/// and runs its conversion function; after the run it copies output values into the options object.
///
/// Everything but the command is kept in a schema. A command built by its module's construction function
/// shares the schema the module keeps for that function: its registrations are only compared with it.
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
    /// Stores the function in the list, checks that its names are properties with the optional ones
    /// last, and appends a copy.
    void RegisterArgList(ArgumentList& list, ArgumentList::ConversionFunction function);
    /// The same for a list the caller no longer needs: it is moved in instead of copied.
    void RegisterArgList(ArgumentList&& list, ArgumentList::ConversionFunction function);
    void RegisterReturnValue(const PropertyBase& property);
    void RegisterEnumInfo(const EnumInfo& info);

    /// Empty pointers in the arguments are rejected with std::invalid_argument naming their position.
    void SetPropertiesFrom(const Arguments& arguments);
    void CallArgumentConversionMethod(int signatureIndex);
    /// Writes into the options object passed last, if any; the vector itself is left unchanged.
    void CopyOutAndInOutValuesInto(Arguments& arguments) const;
    void SetOutAndInOutPropertiesFrom(const ReflectionInfo& source);
    /// The value of the named property, by name as PropertyManager does, without building handles.
    bool SetPropertyFrom(const std::string& name, const std::shared_ptr<const WeakValue>& value);
    void GetPropertyValue(const std::string& name, std::shared_ptr<WeakValue>& value) const;
    /// How the arguments (without an options object) meet the signature of that index; reads only.
    SignatureFit FitSignature(int signatureIndex, const Arguments& arguments, std::size_t count) const;

    /// Throws std::logic_error while no name is registered.
    const std::string& GetName() const;
    const std::wstring& GetDescription() const;
    std::wstring GetDetailedDescription(const IDocumentationFormatter& formatter) const;
    /// Handles bound to this record's command, made on first use. Changing the properties through the
    /// mutable form makes them the record's properties from then on.
    const PropertyManager& GetProperties() const;
    PropertyManager& GetProperties();

    SignatureIterator BeginArgLists() const;
    SignatureIterator EndArgLists() const;
    int GetNumberOfSignatures() const;
    EnumIterator BeginEnums() const;
    EnumIterator EndEnums() const;
    int GetNumberOfEnums() const;

    bool IsPropertyUsedInSignatures(const std::string& name) const;
    bool ContainsOptionalProperties() const;
    bool ReturnValueSpecified() const;
    bool ReturnsVoid() const { return !ReturnValueSpecified(); }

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
    friend class CommandBase;
    friend class ExtensionTexts;
    friend class QDXStrongModule;
    struct CallPath;

    // A view of the leading part of an argument vector: matching never copies the vector.
    struct ArgumentRange
    {
        const std::shared_ptr<WeakValue>* first;
        std::size_t size;
    };

    // The registration funnel of CommandBase: a registration that agrees with the next step of the
    // shared schema only moves the cursor; otherwise the caller checks it and adds it to a schema of
    // this record's own, which starts as a copy of the steps agreed so far.
    bool ReplayInfo(std::string_view name, const QDXCommandsNamespace::RegisteredText& description,
                    DetailedDescriptionFunction detailedDescriptionFunction);
    void AddInfo(std::string name, std::wstring_view description,
                 DetailedDescriptionFunction detailedDescriptionFunction);
    bool ReplayProperty(const QDXCommandsNamespace::Detail::PropertyRegistration& registration,
                        bool isReturnValue);
    void RegisterModel(const std::shared_ptr<const PropertyModel>& model, bool isReturnValue);
    bool ReplayEnumeration(const std::string& propertyName, const EnumInfo& values,
                           const std::vector<std::string>* subset);
    /// The largest command size that the accessors of the properties know; 0 when none does.
    std::size_t KnownCommandSize() const;
    /// The signature the last call fitted; -1 before.
    int MatchedSignature() const { return _matchedSignature; }
    bool ReplayEnumerated(std::string_view propertyName, const QDXCommandsNamespace::Enumerated& values);
    void RegisterEnumeration(EnumInfo info, std::string propertyName, bool checked = false);
    bool HasProperty(const std::string& name) const;
    /// The type name of a property, for the checks of enumerated values; "int" for a return value of
    /// that type.
    std::string PropertyTypeName(const std::string& name) const;

    template <class Agrees> bool Replay(Agrees agrees);
    /// The schema this record adds to: the steps of the shared one agreed so far, copied once.
    CommandSchema& Own();
    /// The schema of what this record registered so far; a record that made fewer registrations than
    /// its shared schema holds diverges from it here.
    const CommandSchema& Settled() const
    {
        if (_end == nullptr || _next != _end)
        {
            return Diverged();
        }
        return *_schema;
    }
    const CommandSchema& Diverged() const;
    /// The same with the properties as the handed-out handles have them, once those were handed out.
    const CommandSchema& View(std::shared_ptr<const CommandSchema>& holder) const;
    BoundHandles& Materialized() const;
    /// The return value copied into bytes when it is of the standard types int, double or bool, as
    /// PropertyModel::GetPlainInto does; false otherwise and for a command that returns nothing.
    bool GetPlainReturnValue(void* bytes, const std::string*& typeName) const;

    // The module's side: the one point at which a schema is published, once a construction through
    // the module's construction function has completed.
    friend class QDXCommandsNamespace::Internal::ExtensionSchemas;
    /// Offers the schema to the next record constructed on this thread; returns the earlier offer.
    static const std::shared_ptr<CommandSchema>* OfferSchema(const std::shared_ptr<CommandSchema>* schema);
    /// This record's complete own schema for the next constructions, which this record then shares;
    /// null when it already shares one or its schema belongs to this object alone.
    std::shared_ptr<CommandSchema> Publish() const;

    void SetSignaturePropertiesFrom(ArgumentRange arguments);
    /// Rejects a value of a checked enumeration's property that is none of its values. Kept out of line,
    /// as few commands check their values.
    void CheckEnumeratedValues(const CommandSchema& schema) const;
    CommandBase& Command() const;
    void CheckSignature(const ArgumentList& list) const;
    /// True when the signature agrees with the shared schema; otherwise checks it for appending.
    bool ReplaySignature(ArgumentList& list, ArgumentList::ConversionFunction function);

    using SchemaStep = QDXCommandsNamespace::Detail::SchemaStep;
    /// The shared schema's next step of that kind while this record replays it; else null.
    QDX_ALWAYS_INLINE const SchemaStep* NextStep(SchemaStep::Kind kind) const
    {
        return _next != _end && _next->kind == kind ? _next : nullptr;
    }
    /// The next step agreed.
    QDX_ALWAYS_INLINE void AgreedInPlace() { ++_next; }

    /// The schema this record reads: while _end is set, a shared one that is never changed, with _next
    /// the next of its steps to agree with; else this record's own (or none yet).
    mutable std::shared_ptr<CommandSchema> _schema;
    mutable const SchemaStep* _next = nullptr;
    mutable const SchemaStep* _end = nullptr;
    /// Set once the mutable properties were handed out: the handles are then what the record has.
    bool _detached = false;
    int _matchedSignature = -1;
    CommandBase* _command;
    mutable std::shared_ptr<BoundHandles> _handles;
};
