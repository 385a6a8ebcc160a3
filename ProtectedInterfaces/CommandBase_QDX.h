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

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class IQDXApplicationCoreServices;
class IQDXDocumentServices;
class IQDXViewServices;
class QDXServiceSetCollectionBase;
class WeakValue;

/// The base of every command a feature library exposes to scripts.
///
/// A derived command registers everything in its constructor, through a private
/// RegisterReflectionInfo of its own by convention, and implements its body in RunImpl:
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
/// PropertyAccessors<T>::PrimitiveSetter/PrimitiveGetter for strong types that travel by value,
/// ObjectSetter/ObjectGetter for the others, or nullptr, nullptr for none.
class QDX_API CommandBase
{
public:
    using Arguments = std::vector<std::shared_ptr<WeakValue>>;
    /// A description as registered: a literal, a wide string or a view.
    using RegisteredText = QDXCommandsNamespace::RegisteredText;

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
    /// Collected for this run and printed when Run ends; the level has no effect.
    void LogWarningMessage(const std::wstring& text, int level);
    /// Deletes through the virtual destructor; null is ignored.
    static void DestructCommandObject(CommandBase* command);

protected:
    // NOLINTBEGIN(performance-unnecessary-value-param): the API takes the name by value.
    void RegisterCommandInfo(std::string name, RegisteredText description)
    {
        RegisterInfo(name, description, nullptr);
    }
    void RegisterCommandInfo(std::string name, RegisteredText description,
                             ReflectionInfo::DetailedDescriptionFunction detailedDescriptionFunction)
    {
        RegisterInfo(name, description, detailedDescriptionFunction);
    }
    // NOLINTEND(performance-unnecessary-value-param)
    /// The same for a name that needs no string of its own, such as a literal.
    void RegisterCommandInfo(const char* name, RegisteredText description)
    {
        RegisterInfo(name, description, nullptr);
    }
    void RegisterCommandInfo(const char* name, RegisteredText description,
                             ReflectionInfo::DetailedDescriptionFunction detailedDescriptionFunction)
    {
        RegisterInfo(name, description, detailedDescriptionFunction);
    }
    void RegisterArgList(ArgumentList& list, ArgumentList::ConversionFunction conversionFunction)
    {
        if (!AgreesWithNextSignature(list, conversionFunction))
        {
            _reflectionInfo.RegisterArgList(list, conversionFunction);
        }
    }
    void RegisterArgList(ArgumentList&& list, ArgumentList::ConversionFunction conversionFunction)
    {
        if (!AgreesWithNextSignature(list, conversionFunction))
        {
            _reflectionInfo.RegisterArgList(std::move(list), conversionFunction);
        }
    }
    /// Attaches a copy of the values to an integer property as the set "<property>Values"; a subset
    /// selects and orders the values published.
    void RegisterEnumeratedPropertyValues(const std::string& propertyName, const EnumInfo& values);
    void RegisterEnumeratedPropertyValues(const std::string& propertyName, const EnumInfo& values,
                                          QDXCommandsNamespace::Nullable<std::vector<std::string>> subset);

    /// A property bound to this command, with the exported accessors of a type that does not travel by
    /// value.
    template <class T, class S>
    void RegisterProperty(std::string_view name, RegisteredText description,
                          RegisteredText detailedDescription, PropertyBase::InOutType inOut,
                          PropertyBase::ArgRequirement requirement,
                          typename PropertyAccessors<T>::Setter setter,
                          typename PropertyAccessors<T>::Getter getter,
                          typename PropertyAccessors<T>::ObjectSetter exportedSetter,
                          typename PropertyAccessors<T>::ObjectGetter exportedGetter)
    {
        AddProperty<S>(PropertyTexts{name, description, detailedDescription}, inOut, requirement,
                       AccessorSetOf<T, S>(setter, getter, nullptr, nullptr, exportedSetter, exportedGetter,
                                           ExportForm::Object));
    }

    /// The same with the exported accessors of a type that travels by value.
    template <class T, class S>
    void RegisterProperty(std::string_view name, RegisteredText description,
                          RegisteredText detailedDescription, PropertyBase::InOutType inOut,
                          PropertyBase::ArgRequirement requirement,
                          typename PropertyAccessors<T>::Setter setter,
                          typename PropertyAccessors<T>::Getter getter,
                          typename PropertyAccessors<T>::PrimitiveSetter exportedSetter,
                          typename PropertyAccessors<T>::PrimitiveGetter exportedGetter)
    {
        AddProperty<S>(PropertyTexts{name, description, detailedDescription}, inOut, requirement,
                       AccessorSetOf<T, S>(setter, getter, exportedSetter, exportedGetter, nullptr, nullptr,
                                           ExportForm::Primitive));
    }

    /// The same without exported accessors, for a strong type of either kind.
    template <class T, class S>
    void RegisterProperty(std::string_view name, RegisteredText description,
                          RegisteredText detailedDescription, PropertyBase::InOutType inOut,
                          PropertyBase::ArgRequirement requirement,
                          typename PropertyAccessors<T>::Setter setter,
                          typename PropertyAccessors<T>::Getter getter, std::nullptr_t, std::nullptr_t)
    {
        AddProperty<S>(
            PropertyTexts{name, description, detailedDescription}, inOut, requirement,
            AccessorSetOf<T, S>(setter, getter, nullptr, nullptr, nullptr, nullptr, ExportForm::None));
    }

    /// The return value "returnValue" (direction Out), with the exported accessors of a type that does
    /// not travel by value; throws std::logic_error for one that does.
    template <class T, class S>
    void RegisterReturnValue(RegisteredText description, RegisteredText detailedDescription,
                             typename PropertyAccessors<T>::Setter setter,
                             typename PropertyAccessors<T>::Getter getter,
                             typename PropertyAccessors<T>::ObjectSetter exportedSetter,
                             typename PropertyAccessors<T>::ObjectGetter exportedGetter)
    {
        AddProperty<S>(ReturnValueTexts(description, detailedDescription), Out, Required,
                       AccessorSetOf<T, S>(setter, getter, nullptr, nullptr, exportedSetter, exportedGetter,
                                           ExportForm::Object),
                       false, true);
    }

    /// The same with the exported accessors of a type that travels by value.
    template <class T, class S>
    void RegisterReturnValue(RegisteredText description, RegisteredText detailedDescription,
                             typename PropertyAccessors<T>::Setter setter,
                             typename PropertyAccessors<T>::Getter getter,
                             typename PropertyAccessors<T>::PrimitiveSetter exportedSetter,
                             typename PropertyAccessors<T>::PrimitiveGetter exportedGetter)
    {
        AddProperty<S>(ReturnValueTexts(description, detailedDescription), Out, Required,
                       AccessorSetOf<T, S>(setter, getter, exportedSetter, exportedGetter, nullptr, nullptr,
                                           ExportForm::Primitive),
                       false, true);
    }

    /// The same without exported accessors.
    template <class T, class S>
    void RegisterReturnValue(RegisteredText description, RegisteredText detailedDescription,
                             typename PropertyAccessors<T>::Setter setter,
                             typename PropertyAccessors<T>::Getter getter, std::nullptr_t, std::nullptr_t)
    {
        AddProperty<S>(
            ReturnValueTexts(description, detailedDescription), Out, Required,
            AccessorSetOf<T, S>(setter, getter, nullptr, nullptr, nullptr, nullptr, ExportForm::None), false,
            true);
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
    virtual std::string GetCommandName();
    virtual std::uint64_t SizeOfImpl() const;

    void Register(const PropertyBase& property);
    static PropertyTexts ReturnValueTexts(RegisteredText description, RegisteredText detailedDescription)
    {
        return PropertyTexts{"returnValue", description, detailedDescription};
    }
    void RegisterInfo(std::string_view name, RegisteredText description,
                      ReflectionInfo::DetailedDescriptionFunction detailedDescriptionFunction)
    {
        if (!_reflectionInfo.ReplayInfo(name, description, detailedDescriptionFunction))
        {
            _reflectionInfo.AddInfo(std::string(name), description.View(), detailedDescriptionFunction);
        }
    }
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
    static PropertyAccessorSet
    AccessorSetOf(typename PropertyAccessors<T>::Setter setter, typename PropertyAccessors<T>::Getter getter,
                  typename PropertyAccessors<T>::PrimitiveSetter primitiveSetter,
                  typename PropertyAccessors<T>::PrimitiveGetter primitiveGetter,
                  typename PropertyAccessors<T>::ObjectSetter objectSetter,
                  typename PropertyAccessors<T>::ObjectGetter objectGetter, ExportForm form)
    {
        return PropertyAccessorSet{&TypedPropertyModel<T, S>::Make,
                                   reinterpret_cast<QDXFunctionPointer>(setter),
                                   reinterpret_cast<QDXFunctionPointer>(getter),
                                   reinterpret_cast<QDXFunctionPointer>(primitiveSetter),
                                   reinterpret_cast<QDXFunctionPointer>(primitiveGetter),
                                   reinterpret_cast<QDXFunctionPointer>(objectSetter),
                                   reinterpret_cast<QDXFunctionPointer>(objectGetter),
                                   static_cast<int>(form)};
    }

    /// The accessors of a property named by members are the same on every construction: they are made
    /// once, with the exported pair of the kind that the strong type takes.
    template <class S, auto... Members> static const PropertyAccessorSet& MemberAccessorSet()
    {
        using Accessors = QDXCommandsNamespace::MemberAccessors<Members...>;
        using T = typename Accessors::ValueType;
        static const PropertyAccessorSet accessors =
            QDXCommandsNamespace::TravelsByValue<S>()
                ? AccessorSetOf<T, S>(&Accessors::Set, &Accessors::Get, &Accessors::SetByValue,
                                      &Accessors::GetByValue, nullptr, nullptr, ExportForm::Primitive)
                : AccessorSetOf<T, S>(&Accessors::Set, &Accessors::Get, nullptr, nullptr,
                                      &Accessors::SetObject, &Accessors::GetObjectCopy, ExportForm::Object);
        return accessors;
    }

    // Every property registration ends here. One that agrees with the next step of the class's shared
    // schema is compared with it in place; any other is checked and builds a property model.
    template <class S>
    QDX_ALWAYS_INLINE void AddProperty(PropertyTexts texts, PropertyBase::InOutType inOut,
                                       PropertyBase::ArgRequirement requirement,
                                       const PropertyAccessorSet& accessors, bool staticAccessors = false,
                                       bool isReturnValue = false)
    {
        const PropertyRegistration registration{texts.name,      texts.description, texts.detailedDescription,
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
    template <class S> void AddPropertyAgain(PropertyRegistration registration, bool isReturnValue)
    {
        if (!_reflectionInfo.ReplayProperty(registration, isReturnValue))
        {
            const QDXCommandsNamespace::StrongTypeBase& strongType = S::GetInstance();
            registration.strongType = &strongType;
            registration.isESPrimitive = strongType.IsESPrimitive();
            AddModel(registration, isReturnValue);
        }
    }
    /// Checks the exported pair against the strong type, then builds and registers the model.
    void AddModel(const PropertyRegistration& registration, bool isReturnValue);

    ReflectionInfo _reflectionInfo;
    std::shared_ptr<QDXServiceSetCollectionBase> _applicationCollection;
    std::wstring _warnings;
};
