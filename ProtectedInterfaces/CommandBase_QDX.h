// CommandBase_QDX.h - The base class of every scriptable command (extension).
#pragma once

#include "EnumInfo_QDX.h"
#include "MemberAccessors_QDX.h"
#include "Nullable_QDX.h"
#include "PropertyBase_QDX.h"
#include "PropertyModel_QDX.h"
#include "QDXExport_QDX.h"
#include "ReflectionInfo_QDX.h"
#include "StrongTypeOf_QDX.h"
#include "detail/AlwaysInline_QDX.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

class IQDXApplicationCoreServices;
class IQDXDocumentServices;
class IQDXViewServices;
class QDXServiceSetCollectionBase;
class WeakValue;
namespace QDXCommandsNamespace
{
template <class T> class DefinedCommand;
} // namespace QDXCommandsNamespace

/// The base of every command a feature library exposes to scripts.
///
/// A command that is a struct of its values with a call operator as its body is shorter as one
/// QDX_COMMAND statement (CommandDefinition_QDX.h), which derives its command from this class; the
/// class form says what that cannot: getter and setter properties, conversion functions, the
/// command's services in the body.
///
/// A derived command registers everything in its constructor, through a private
/// RegisterReflectionInfo of its own by convention, and implements its body in RunImpl. The member
/// forms below (RegisterMember and its kin) deduce types and accessors; this is the long form, with
/// accessors written by hand:
///
///     class Scale : public CommandBase
///     {
///     public:
///         Scale() { RegisterReflectionInfo(); }
///
///     private:
///         void RegisterReflectionInfo()
///         {
///             using QDXCommandsNamespace::DoubleType;
///             RegisterCommandInfo("scale", L"Scales a length by a factor.");
///             RegisterProperty<double, DoubleType>("factor", L"The factor.", EMPTY_DETAILED_DESCRIPTION, In,
///                                                 Required, &SetFactor, &GetFactor, nullptr, nullptr);
///             RegisterReturnValue<double, DoubleType>(L"The scaled length.", EMPTY_DETAILED_DESCRIPTION,
///                                                    &SetResult, &GetResult, nullptr, nullptr);
///             ArgumentList signature;
///             signature.AddArgument("factor");
///             RegisterArgList(std::move(signature), nullptr);
///         }
///         static Scale& Of(CommandBase* c) { return *static_cast<Scale*>(c); }
///         static const Scale& Of(const CommandBase* c) { return *static_cast<const Scale*>(c); }
///         static void SetFactor(CommandBase* c, const double& v) { Of(c)._factor = v; }
///         static double GetFactor(const CommandBase* c) { return Of(c)._factor; }
///         static void SetResult(CommandBase* c, const double& v) { Of(c)._result = v; }
///         static double GetResult(const CommandBase* c) { return Of(c)._result; }
///         void RunImpl() override { _result = 2.5 * _factor; }
///         std::uint64_t SizeOfImpl() const override { return sizeof(Scale); }
///
///         double _factor = 1.0;
///         double _result = 0.0;
///     };
///
/// The last two accessors are the exported pair handed to the script binding: the holder-based
/// PropertyAccessors<T>::PrimitiveSetter/PrimitiveGetter for ES-primitive strong types,
/// ObjectSetter/ObjectGetter for the others, or nullptr, nullptr for none.
///
/// Threads: commands run on the host's thread; another thread may only construct one (QDXActiveHost,
/// ARCHITECTURE.md "Threads").
class QDX_API CommandBase
{
public:
    using Arguments = std::vector<std::shared_ptr<WeakValue>>;
    /// A description as registered: a literal, a wide string or a view.
    using RegisteredText = QDXCommandsNamespace::RegisteredText;
    /// The named values of an int property, given with its registration.
    using Enumerated = QDXCommandsNamespace::Enumerated;

    static constexpr PropertyBase::InOutType In = PropertyBase::In;
    static constexpr PropertyBase::InOutType Out = PropertyBase::Out;
    static constexpr PropertyBase::InOutType InOut = PropertyBase::InOut;
    static constexpr PropertyBase::ArgRequirement Required = PropertyBase::Required;
    static constexpr PropertyBase::ArgRequirement Optional = PropertyBase::Optional;
    /// The detailed description of properties that have none.
    static const std::wstring EMPTY_DETAILED_DESCRIPTION;

    CommandBase();
    /// The copy gets an empty reflection record of its own; registrations are not copied.
    CommandBase(const CommandBase& other);
    /// Leaves this command unchanged.
    CommandBase& operator=(const CommandBase& other);
    virtual ~CommandBase();

    virtual bool IsAConstructor() const;
    /// A null weak value when the command returns nothing.
    virtual std::shared_ptr<WeakValue> GetWeakReturnValue();

    /// Runs the body under the expected-failure protocol and prints the warnings it logged. The
    /// collection is not consulted: services are found through the registered collection getters.
    void Run(QDXServiceSetCollectionBase* collection);
    void InitializeFrom(const Arguments& arguments);
    const std::string& GetName() const;
    ReflectionInfo& GetReflectionInfo();
    const ReflectionInfo& GetReflectionInfo() const;
    std::uint64_t SizeOf() const;
    /// Collected for this run and printed, one per line, when Run ends.
    void LogWarningMessage(const std::wstring& text);
    [[deprecated("The level has no effect: call LogWarningMessage(text).")]] void
    LogWarningMessage(const std::wstring& text, int /*level*/)
    {
        LogWarningMessage(text);
    }
    /// Deletes through the virtual destructor; null is ignored.
    static void DestructCommandObject(CommandBase* command);

protected:
    /// The command's name and one-line description, and the function that writes its detailed
    /// description for documentation pages (null for none). It comes first: the checks of later
    /// registrations name the command.
    void
    RegisterCommandInfo(std::string_view name, RegisteredText description,
                        ReflectionInfo::DetailedDescriptionFunction detailedDescriptionFunction = nullptr)
    {
        if (!_reflectionInfo.ReplayInfo(name, description, detailedDescriptionFunction))
        {
            AddInfoAgain(name, description, detailedDescriptionFunction);
        }
    }
    /// One signature: the names of its arguments, properties registered before, the optional ones
    /// last. The conversion function, when not null, runs with the command once the arguments of a call
    /// that fits this signature were set and before the body; it completes what the signature leaves
    /// out, such as a value that stands for the others. Without one the body can ask
    /// GetMatchedSignature which signature the call fitted.
    ///
    ///     RegisterArgList({"radius", "unit"}, nullptr);
    ///     RegisterArgList({"width", "height", "unit"}, &ChooseRectangle);
    void RegisterArgList(ArgumentList& list, ArgumentList::ConversionFunction conversionFunction = nullptr)
    {
        if (!AgreesWithNextSignature(list, conversionFunction))
        {
            RegisterArgListAgain(list, conversionFunction);
        }
    }
    void RegisterArgList(ArgumentList&& list, ArgumentList::ConversionFunction conversionFunction = nullptr)
    {
        if (!AgreesWithNextSignature(list, conversionFunction))
        {
            RegisterArgListAgain(std::move(list), conversionFunction);
        }
    }
    /// The index, in registration order, of the signature that the arguments of this call fitted; -1
    /// before the arguments were set.
    int GetMatchedSignature() const { return _reflectionInfo.MatchedSignature(); }

    /// Attaches a copy of the values to an integer property as the set "<property>Values"; a subset
    /// selects and orders the values published. No call is checked against them: the short form with
    /// Enumerated is.
    void RegisterEnumeratedPropertyValues(const std::string& propertyName, const EnumInfo& values);
    void RegisterEnumeratedPropertyValues(const std::string& propertyName, const EnumInfo& values,
                                          QDXCommandsNamespace::Nullable<std::vector<std::string>> subset);

    /// A property bound to this command through a setter and a getter of its own. The exported pair is
    /// what the script binding calls: the primitive form (PropertyAccessors<T>::PrimitiveSetter and
    /// PrimitiveGetter) for an ES-primitive strong type, the object form (ObjectSetter and ObjectGetter)
    /// for the others, or nullptr, nullptr for none. A pair of the other form than the strong type's
    /// throws std::logic_error.
    template <class T, class S, class ExportedSetter, class ExportedGetter>
    void RegisterProperty(std::string_view name, RegisteredText description,
                          RegisteredText detailedDescription, PropertyBase::InOutType inOut,
                          PropertyBase::ArgRequirement requirement,
                          typename PropertyAccessors<T>::Setter setter,
                          typename PropertyAccessors<T>::Getter getter, ExportedSetter exportedSetter,
                          ExportedGetter exportedGetter)
    {
        AddProperty<S>(PropertyTexts{name, description, detailedDescription}, inOut, requirement,
                       AccessorSetOf<T, S>(setter, getter, exportedSetter, exportedGetter));
    }

    /// The return value "returnValue" (direction Out), with the exported pair as for RegisterProperty.
    template <class T, class S, class ExportedSetter, class ExportedGetter>
    void RegisterReturnValue(RegisteredText description, RegisteredText detailedDescription,
                             typename PropertyAccessors<T>::Setter setter,
                             typename PropertyAccessors<T>::Getter getter, ExportedSetter exportedSetter,
                             ExportedGetter exportedGetter)
    {
        AddProperty<S>(ReturnValueTexts(description, detailedDescription), Out, Required,
                       AccessorSetOf<T, S>(setter, getter, exportedSetter, exportedGetter), false, true);
    }

    /// The short forms: a property kept in a data member of the command, or reached through a getter
    /// and a setter of it, named by member pointers. The value type comes from the member, the strong
    /// type from QDXCommandsNamespace::StrongTypeOf unless it is named first, and the accessors and the
    /// exported pair are generated; a left-out detailed description is empty:
    ///
    ///     RegisterMember<&Add::_a>("a", L"The first addend.", In, Required);
    ///     RegisterMember<&Box::Width, &Box::SetWidth>("width", L"The width.", In, Optional);
    ///     RegisterMember<SphereType, &Tessellate::_sphere>("sphere", L"The sphere to split.", In, Required);
    ///     RegisterOptionMember<&Tessellate::_count>("triangleCount", L"The triangles made.", Out);
    ///     RegisterReturnMember<&Add::_sum>(L"The sum of both addends.");
    template <auto... Members>
    void RegisterMember(std::string_view name, RegisteredText description, PropertyBase::InOutType inOut,
                        PropertyBase::ArgRequirement requirement, RegisteredText detailedDescription = {})
    {
        using T = typename QDXCommandsNamespace::MemberAccessors<Members...>::ValueType;
        RegisterMember<QDXCommandsNamespace::DeducedStrongTypeT<T>, Members...>(
            name, description, inOut, requirement, detailedDescription);
    }
    template <class S, auto... Members>
    void RegisterMember(std::string_view name, RegisteredText description, PropertyBase::InOutType inOut,
                        PropertyBase::ArgRequirement requirement, RegisteredText detailedDescription = {})
    {
        AddProperty<S>(PropertyTexts{name, description, detailedDescription}, inOut, requirement,
                       MemberAccessorSet<S, Members...>(), true);
    }
    /// An int property with its named values, published as RegisterEnumeratedPropertyValues does; a
    /// call that gives it another value fails before the body runs:
    ///
    ///     RegisterMember<&Area::_unit>("unit", L"The unit.", In, Optional, Enumerated{"Millimetre",
    ///     "Metre"});
    template <auto... Members>
    void RegisterMember(std::string_view name, RegisteredText description, PropertyBase::InOutType inOut,
                        PropertyBase::ArgRequirement requirement, const Enumerated& values,
                        RegisteredText detailedDescription = {})
    {
        static_assert(
            std::is_same<typename QDXCommandsNamespace::MemberAccessors<Members...>::ValueType, int>::value,
            "Enumerated values are given for an int property.");
        RegisterMember<Members...>(name, description, inOut, requirement, detailedDescription);
        if (!_reflectionInfo.ReplayEnumerated(name, values))
        {
            Noting(FailedRegistration::Values, name, [&] { RegisterEnumerated(name, values); });
        }
    }

    /// An optional property; named in no signature, it is set and read through an options object.
    template <auto... Members>
    void RegisterOptionMember(std::string_view name, RegisteredText description,
                              PropertyBase::InOutType inOut = In, RegisteredText detailedDescription = {})
    {
        RegisterMember<Members...>(name, description, inOut, Optional, detailedDescription);
    }
    template <class S, auto... Members>
    void RegisterOptionMember(std::string_view name, RegisteredText description,
                              PropertyBase::InOutType inOut = In, RegisteredText detailedDescription = {})
    {
        RegisterMember<S, Members...>(name, description, inOut, Optional, detailedDescription);
    }
    /// An optional input with its named values, as RegisterMember with Enumerated.
    template <auto... Members>
    void RegisterOptionMember(std::string_view name, RegisteredText description, const Enumerated& values,
                              RegisteredText detailedDescription = {})
    {
        RegisterMember<Members...>(name, description, In, Optional, values, detailedDescription);
    }

    /// The return value "returnValue".
    template <auto... Members>
    void RegisterReturnMember(RegisteredText description, RegisteredText detailedDescription = {})
    {
        using T = typename QDXCommandsNamespace::MemberAccessors<Members...>::ValueType;
        RegisterReturnMember<QDXCommandsNamespace::DeducedStrongTypeT<T>, Members...>(description,
                                                                                      detailedDescription);
    }
    template <class S, auto... Members>
    void RegisterReturnMember(RegisteredText description, RegisteredText detailedDescription = {})
    {
        AddProperty<S>(ReturnValueTexts(description, detailedDescription), Out, Required,
                       MemberAccessorSet<S, Members...>(), true, true);
    }

    /// Prints through the application services; without them the text is dropped, or with contract
    /// checks on std::logic_error is thrown.
    void PrintMessage(std::wstring text);
    /// Null when no application services can be reached. The collection found stays alive with the command.
    IQDXApplicationCoreServices* GetApplication();
    IQDXDocumentServices* GetActiveDocument();
    IQDXViewServices* GetActiveView();

private:
    /// The module's side, which publishes a construction's schema once the construction completed.
    friend class QDXCommandsNamespace::Internal::ExtensionSchemas;
    /// The commands of QDX_COMMAND, whose own checks of their definition fail as registrations do.
    template <class T> friend class QDXCommandsNamespace::DefinedCommand;

    enum class ExportForm
    {
        Primitive,
        Object,
        None
    };
    struct PropertyTexts
    {
        std::string_view name;
        RegisteredText description;
        RegisteredText detailedDescription;
    };

    virtual void RunImpl() = 0;
    /// Kept for commands that override it; the library never calls it, and the base throws std::logic_error.
    virtual std::string GetCommandName();
    /// The byte size of the command object. The default is the size of the largest class that a
    /// member registration named, which is the command's own when it registers its members; a command
    /// registered otherwise overrides it, or the default throws std::runtime_error "not implemented".
    virtual std::uint64_t SizeOfImpl() const;

    void Register(const PropertyBase& property);
    static PropertyTexts ReturnValueTexts(RegisteredText description, RegisteredText detailedDescription)
    {
        return PropertyTexts{"returnValue", description, detailedDescription};
    }
    enum class FailedRegistration
    {
        Name,
        Property,
        ReturnValue,
        Values,
        Signature
    };
    /// Keeps, for the module that registers this command, which registration failed with the error:
    /// QDXStrongModule::FailedRegistration names it.
    void NoteFailedRegistration(const std::exception& error, FailedRegistration kind, std::string_view name,
                                const ArgumentList* signature = nullptr) const noexcept;
    // The full paths of the registrations that do not agree with a shared schema, noting their failures.
    void AddInfoAgain(std::string_view name, RegisteredText description,
                      ReflectionInfo::DetailedDescriptionFunction detailedDescriptionFunction);
    void RegisterArgListAgain(ArgumentList& list, ArgumentList::ConversionFunction conversionFunction);
    void RegisterArgListAgain(ArgumentList&& list, ArgumentList::ConversionFunction conversionFunction);
    /// Runs a registration, noting its failure.
    template <class Registration>
    std::invoke_result_t<Registration&> Noting(FailedRegistration kind, std::string_view name,
                                               Registration registration,
                                               const ArgumentList* signature = nullptr) const
    {
        try
        {
            return registration();
        }
        catch (const std::exception& error)
        {
            NoteFailedRegistration(error, kind, name, signature);
            throw;
        }
    }
    /// Checks and publishes the values of an enumerated property as its set "<property>Values".
    void RegisterEnumerated(std::string_view propertyName, const Enumerated& values);
    QDX_ALWAYS_INLINE bool AgreesWithNextSignature(ArgumentList& list,
                                                   ArgumentList::ConversionFunction conversionFunction)
    {
        const QDXCommandsNamespace::Detail::SchemaStep* next =
            _reflectionInfo.NextStep(QDXCommandsNamespace::Detail::SchemaStep::Kind::Signature);
        if (next == nullptr || !next->signature->Agrees(list, conversionFunction))
        {
            return false;
        }
        list.SetConversionFunction(conversionFunction);
        _reflectionInfo.AgreedInPlace();
        return true;
    }
    /// Throws when the exported accessors given are of the other kind than the strong type's.
    void CheckExportForm(ExportForm form, bool isESPrimitive, std::string_view propertyName,
                         bool isReturnValue) const;

    template <class T, class S>
    static QDXCommandsNamespace::Detail::PropertyAccessorSet
    AccessorSetOf(typename PropertyAccessors<T>::Setter setter, typename PropertyAccessors<T>::Getter getter,
                  QDXFunctionPointer primitiveSetter, QDXFunctionPointer primitiveGetter,
                  QDXFunctionPointer objectSetter, QDXFunctionPointer objectGetter, ExportForm form,
                  std::size_t commandSize = 0)
    {
        return QDXCommandsNamespace::Detail::PropertyAccessorSet{&TypedPropertyModel<T, S>::Make,
                                                                 reinterpret_cast<QDXFunctionPointer>(setter),
                                                                 reinterpret_cast<QDXFunctionPointer>(getter),
                                                                 primitiveSetter,
                                                                 primitiveGetter,
                                                                 objectSetter,
                                                                 objectGetter,
                                                                 static_cast<int>(form),
                                                                 commandSize};
    }
    /// The form of the exported pair follows from its type.
    template <class T, class S, class ExportedSetter, class ExportedGetter>
    static QDXCommandsNamespace::Detail::PropertyAccessorSet
    AccessorSetOf(typename PropertyAccessors<T>::Setter setter, typename PropertyAccessors<T>::Getter getter,
                  ExportedSetter exportedSetter, ExportedGetter exportedGetter)
    {
        using Accessors = PropertyAccessors<T>;
        if constexpr (std::is_same<ExportedSetter, std::nullptr_t>::value &&
                      std::is_same<ExportedGetter, std::nullptr_t>::value)
        {
            return AccessorSetOf<T, S>(setter, getter, nullptr, nullptr, nullptr, nullptr, ExportForm::None);
        }
        else if constexpr (std::is_convertible<ExportedSetter, typename Accessors::PrimitiveSetter>::value &&
                           std::is_convertible<ExportedGetter, typename Accessors::PrimitiveGetter>::value)
        {
            return AccessorSetOf<T, S>(setter, getter,
                                       reinterpret_cast<QDXFunctionPointer>(
                                           static_cast<typename Accessors::PrimitiveSetter>(exportedSetter)),
                                       reinterpret_cast<QDXFunctionPointer>(
                                           static_cast<typename Accessors::PrimitiveGetter>(exportedGetter)),
                                       nullptr, nullptr, ExportForm::Primitive);
        }
        else
        {
            static_assert(std::is_convertible<ExportedSetter, typename Accessors::ObjectSetter>::value &&
                              std::is_convertible<ExportedGetter, typename Accessors::ObjectGetter>::value,
                          "The exported accessors are PropertyAccessors<T>::PrimitiveSetter and "
                          "PrimitiveGetter, ObjectSetter and ObjectGetter, or nullptr, nullptr.");
            return AccessorSetOf<T, S>(setter, getter, nullptr, nullptr,
                                       reinterpret_cast<QDXFunctionPointer>(
                                           static_cast<typename Accessors::ObjectSetter>(exportedSetter)),
                                       reinterpret_cast<QDXFunctionPointer>(
                                           static_cast<typename Accessors::ObjectGetter>(exportedGetter)),
                                       ExportForm::Object);
        }
    }

    /// The accessors of a property named by members are the same on every construction: they are made
    /// once, with the exported pair of the kind that the strong type takes.
    template <class S, auto... Members>
    static const QDXCommandsNamespace::Detail::PropertyAccessorSet& MemberAccessorSet()
    {
        using Accessors = QDXCommandsNamespace::MemberAccessors<Members...>;
        using T = typename Accessors::ValueType;
        constexpr std::size_t commandSize =
            std::max(sizeof(typename Accessors::ReadClass), sizeof(typename Accessors::WriteClass));
        static const QDXCommandsNamespace::Detail::PropertyAccessorSet accessors =
            QDXCommandsNamespace::IsESPrimitive<S>()
                ? AccessorSetOf<T, S>(&Accessors::Set, &Accessors::Get,
                                      reinterpret_cast<QDXFunctionPointer>(&Accessors::SetPrimitive),
                                      reinterpret_cast<QDXFunctionPointer>(&Accessors::GetPrimitive), nullptr,
                                      nullptr, ExportForm::Primitive, commandSize)
                : AccessorSetOf<T, S>(&Accessors::Set, &Accessors::Get, nullptr, nullptr,
                                      reinterpret_cast<QDXFunctionPointer>(&Accessors::SetObject),
                                      reinterpret_cast<QDXFunctionPointer>(&Accessors::GetObjectCopy),
                                      ExportForm::Object, commandSize);
        return accessors;
    }

    // Every property registration ends here. One that agrees with the next step of the class's shared
    // schema is compared with it in place; any other is checked and builds a property model.
    template <class S>
    QDX_ALWAYS_INLINE void AddProperty(PropertyTexts texts, PropertyBase::InOutType inOut,
                                       PropertyBase::ArgRequirement requirement,
                                       const QDXCommandsNamespace::Detail::PropertyAccessorSet& accessors,
                                       bool staticAccessors = false, bool isReturnValue = false)
    {
        const QDXCommandsNamespace::Detail::PropertyRegistration registration{
            texts.name,      texts.description, texts.detailedDescription,
            inOut,           requirement,       &accessors,
            staticAccessors, nullptr,           false};
        using Kind = QDXCommandsNamespace::Detail::SchemaStep::Kind;
        const QDXCommandsNamespace::Detail::SchemaStep* next =
            _reflectionInfo.NextStep(isReturnValue ? Kind::ReturnValue : Kind::Property);
        if (next != nullptr && next->model->Agrees(registration, isReturnValue))
        {
            _reflectionInfo.AgreedInPlace();
            return;
        }
        AddPropertyAgain<S>(registration, isReturnValue);
    }
    template <class S>
    QDX_REGISTRATION_SLOW_PATH void
    AddPropertyAgain(QDXCommandsNamespace::Detail::PropertyRegistration registration, bool isReturnValue)
    {
        Noting(isReturnValue ? FailedRegistration::ReturnValue : FailedRegistration::Property,
               registration.name,
               [&]
               {
                   if (!_reflectionInfo.ReplayProperty(registration, isReturnValue))
                   {
                       const QDXCommandsNamespace::StrongTypeBase& strongType = S::GetInstance();
                       registration.strongType = &strongType;
                       registration.isESPrimitive = strongType.IsESPrimitive();
                       AddModel(registration, isReturnValue);
                   }
               });
    }
    /// Checks the exported pair against the strong type, then builds and registers the model.
    void AddModel(const QDXCommandsNamespace::Detail::PropertyRegistration& registration, bool isReturnValue);

    ReflectionInfo _reflectionInfo;
    std::shared_ptr<QDXServiceSetCollectionBase> _applicationCollection;
    std::wstring _warnings;
};
