// ValueTypeDefinition_QDX.h - The strong type of a C++ struct or class, declared in one statement.
#pragma once

#include "CommandBase_QDX.h"
#include "DumpData_QDX.h"
#include "ReflectionInfo_QDX.h"
#include "StrongTypeMethod_QDX.h"
#include "StrongTypeOf_QDX.h"
#include "StrongTypeProperty_QDX.h"
#include "StrongTypeSingleton_QDX.h"
#include "WeakValue_QDX.h"
#include "detail/StrongTypeMemberSet_QDX.h"
#include "detail/ValueTypeMembers_QDX.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace QDXCommandsNamespace
{

template <class T> class DefinedStrongType;

/// What QDX_VALUE_TYPE says of a value type T: its strong type's name and text, its properties in
/// order, its methods, and whether the script's undefined value makes a T. Each member names its
/// accessors as template arguments, as the RegisterMember forms of a command do:
///
///     .ReadOnly<&Bed::name>("name", L"The bed's name.")             // a data member
///     .ReadWrite<&Bed::plants>("plants", L"How many plants grow.")  // written back too
///     .ReadOnly<&Bed::Area>("area", L"The area in square metres.")  // a const member function
///     .ReadWrite<&Bed::Depth, &Bed::SetDepth>("depth", L"...")      // a getter and a setter
///     .Method<&Bed::Weed>("weed", L"Weeds the bed.")                // runs on a copy of the value
///     .FromUndefined()                                              // undefined makes a T()
///     .Maker("bed", L"Makes a bed.")                                // the command ValueMaker<Bed>
template <class T> class ValueTypeDefinition
{
public:
    ValueTypeDefinition(std::string name, std::wstring description)
        : _name(std::move(name)), _description(std::move(description))
    {
    }

    template <auto Getter> ValueTypeDefinition& ReadOnly(std::string name, std::wstring description)
    {
        return AddProperty<Getter, nullptr>(std::move(name), std::move(description));
    }
    /// Setter defaults to the data member that Getter names.
    template <auto Getter, auto Setter = Getter>
    ValueTypeDefinition& ReadWrite(std::string name, std::wstring description)
    {
        return AddProperty<Getter, Setter>(std::move(name), std::move(description));
    }
    /// A method of the strong type: StrongTypeBase::RunMethod calls it on a copy of the value.
    template <auto Function> ValueTypeDefinition& Method(std::string name, std::wstring description)
    {
        _members.push_back(
            Member{std::move(name), std::move(description), &BuildMethod<Function>, nullptr, nullptr});
        return *this;
    }
    /// Lets the script's undefined value stand for a default-constructed T; without it a command that
    /// takes a T refuses undefined.
    ValueTypeDefinition& FromUndefined()
    {
        _acceptsUndefined = true;
        return *this;
    }
    /// Names the command ValueMaker<T>, which takes the properties that it can set (data members and
    /// those with a setter) in their order and returns the new value.
    ValueTypeDefinition& Maker(std::string name, std::wstring description)
    {
        _makerName = std::move(name);
        _makerDescription = std::move(description);
        return *this;
    }

    const std::string& GetName() const { return _name; }
    const std::wstring& GetDescription() const { return _description; }
    const std::vector<Detail::ValueMember<T>>& GetMembers() const { return _members; }
    bool AcceptsUndefined() const { return _acceptsUndefined; }
    const std::string& GetMakerName() const { return _makerName; }
    const std::wstring& GetMakerDescription() const { return _makerDescription; }

private:
    using Member = Detail::ValueMember<T>;
    using BuiltMember = Detail::BuiltValueMember;

    template <auto Getter, auto Setter>
    ValueTypeDefinition& AddProperty(std::string name, std::wstring description)
    {
        constexpr bool makerSets = std::is_member_object_pointer<decltype(Getter)>::value ||
                                   Detail::ValueAccess<T, Getter, Setter>::isWritable;
        void (*addArgument)(ValueMaker<T>&, const Member&) = nullptr;
        if constexpr (makerSets)
        {
            addArgument = &ValueMaker<T>::template AddArgument<Getter, MakerWriter<Getter, Setter>()>;
        }
        _members.push_back(Member{std::move(name), std::move(description), &BuildProperty<Getter, Setter>,
                                  &Detail::DumpProperty<T, Getter, Setter>, addArgument});
        return *this;
    }
    // The maker writes a read-only data member too.
    template <auto Getter, auto Setter> static constexpr auto MakerWriter()
    {
        if constexpr (std::is_member_object_pointer<decltype(Getter)>::value)
        {
            return Getter;
        }
        else
        {
            return Setter;
        }
    }
    template <auto Getter, auto Setter>
    static BuiltMember BuildProperty(const Member& member, const std::string& typeName)
    {
        return BuiltMember{StrongTypePropertyBase(new Detail::ValueProperty<T, Getter, Setter>(
                               member.name, member.description, typeName)),
                           StrongTypeMethod(), false};
    }
    template <auto Function>
    static BuiltMember BuildMethod(const Member& member, const std::string& /*typeName*/)
    {
        return BuiltMember{
            StrongTypePropertyBase(),
            StrongTypeMethod(member.name, member.description,
                             reinterpret_cast<QDXFunctionPointer>(&Detail::CallMethod<T, Function>)),
            true};
    }

    std::string _name;
    std::wstring _description;
    std::vector<Member> _members;
    bool _acceptsUndefined = false;
    std::string _makerName;
    std::wstring _makerDescription;
};

/// The strong type that QDX_VALUE_TYPE(T, ...) defines: one shared instance, made on the first
/// GetInstance() from the definition, with the definition's members, a dump of its properties in
/// their order, and values that travel to the script by pointer.
template <class T> class DefinedStrongType final : public StrongTypeSingleton<DefinedStrongType<T>, T>
{
    using Singleton = StrongTypeSingleton<DefinedStrongType<T>, T>;

public:
    static constexpr bool IsESPrimitiveType = false;
    static constexpr const char* ClassWord = "Defined";
    static constexpr bool CreatesPlainWeakValues = true;

    static const ValueTypeDefinition<T>& GetDefinition() { return _definition; }

private:
    friend Singleton;

    using BuiltMember = Detail::BuiltValueMember;

    DefinedStrongType() : DefinedStrongType(BuildMembers()) {}
    // The members are built and checked first, so that a bad or doubled name fails before the type
    // enters the registry.
    explicit DefinedStrongType(const std::vector<BuiltMember>& members)
        : Singleton(_definition.GetName(), _definition.GetDescription())
    {
        for (const BuiltMember& member : members)
        {
            RegisterIn(static_cast<StrongStandardType<T>&>(*this), member);
        }
    }
    static std::vector<BuiltMember> BuildMembers()
    {
        std::vector<BuiltMember> members;
        // A scratch set reports a name taken twice, with the type's own message, before registration.
        StrongTypeMemberSet names;
        for (const auto& member : _definition.GetMembers())
        {
            members.push_back(member.build(member, _definition.GetName()));
            RegisterIn(names, members.back());
        }
        return members;
    }
    template <class Members> static void RegisterIn(Members& set, const BuiltMember& member)
    {
        if (member.isMethod)
        {
            set.Register(member.method);
        }
        else
        {
            set.Register(member.property);
        }
    }
    bool GetFromUndefinedImpl(T& value) const override
    {
        if (!_definition.AcceptsUndefined())
        {
            return false;
        }
        value = T();
        return true;
    }
    DumpData GetDumpDataImpl(const T& value) const override
    {
        DumpData data;
        for (const auto& member : _definition.GetMembers())
        {
            if (member.dumpInto != nullptr)
            {
                member.dumpInto(data, member.name, value);
            }
        }
        return data;
    }

    /// Defined by QDX_VALUE_TYPE.
    static const ValueTypeDefinition<T> _definition;
    static std::shared_ptr<DefinedStrongType> _instance;
};

template <class T> std::shared_ptr<DefinedStrongType<T>> DefinedStrongType<T>::_instance;

/// The command that the definition's Maker names: Garden.bed('Roses', 3) sets each property it takes
/// on a default-constructed T and returns it. Registered as
/// module.Register(ValueMaker<Bed>(), &ValueMaker<Bed>::Create).
template <class T> class ValueMaker final : public CommandBase
{
    using Member = Detail::ValueMember<T>;

public:
    ValueMaker()
    {
        const ValueTypeDefinition<T>& definition = DefinedStrongType<T>::GetDefinition();
        if (definition.GetMakerName().empty())
        {
            Detail::ThrowNoMaker(definition.GetName());
        }
        RegisterCommandInfo(definition.GetMakerName(), definition.GetMakerDescription());
        ArgumentList signature;
        for (const Member& member : definition.GetMembers())
        {
            if (member.addArgument != nullptr)
            {
                member.addArgument(*this, member);
                signature.AddArgument(member.name);
            }
        }
        RegisterReturnValue<T, DefinedStrongType<T>>(definition.GetDescription(), EMPTY_DETAILED_DESCRIPTION,
                                                     &SetValue, &GetValue, nullptr, nullptr);
        RegisterArgList(std::move(signature), nullptr);
    }

    static std::shared_ptr<CommandBase> Create() { return std::make_shared<ValueMaker>(); }

    template <auto Getter, auto Writer> static void AddArgument(ValueMaker& maker, const Member& member)
    {
        using Value = typename Detail::ValueAccess<T, Getter, Writer>::Value;
        maker.template RegisterProperty<Value, DeducedStrongTypeT<Value>>(
            member.name, member.description, EMPTY_DETAILED_DESCRIPTION, In, Required,
            &SetArgument<Getter, Writer>, &GetArgument<Getter, Writer>, nullptr, nullptr);
    }

private:
    template <auto Getter, auto Writer>
    static void SetArgument(CommandBase* maker,
                            const typename Detail::ValueAccess<T, Getter, Writer>::Value& value)
    {
        Detail::ValueAccess<T, Getter, Writer>::Write(static_cast<ValueMaker*>(maker)->_value, value);
    }
    template <auto Getter, auto Writer>
    static typename Detail::ValueAccess<T, Getter, Writer>::Value GetArgument(const CommandBase* maker)
    {
        return Detail::ValueAccess<T, Getter, Writer>::Read(static_cast<const ValueMaker*>(maker)->_value);
    }
    static void SetValue(CommandBase* maker, const T& value)
    {
        static_cast<ValueMaker*>(maker)->_value = value;
    }
    static T GetValue(const CommandBase* maker) { return static_cast<const ValueMaker*>(maker)->_value; }

    // The arguments were set on the value itself.
    void RunImpl() override {}
    std::uint64_t SizeOfImpl() const override { return sizeof(ValueMaker); }

    T _value;
};

} // namespace QDXCommandsNamespace

/// Declares the strong type of the struct or class T, at global scope in a header, followed by the
/// members of its definition and a semicolon:
///
///     struct Bed { std::wstring name; int plants = 0; };
///     QDX_VALUE_TYPE(Bed, "GardenBed", L"A garden bed.")
///         .ReadOnly<&Bed::name>("name", L"The bed's name.")
///         .ReadWrite<&Bed::plants>("plants", L"How many plants grow in it.");
///
/// It maps T to QDXCommandsNamespace::DefinedStrongType<T> for the RegisterMember forms, and adds the
/// free CreateWeakValue, Extract and GetInstance overloads of T. The strong type is made on its first
/// use, after the libraries are loaded; module.Register(DefinedStrongType<T>::GetInstance()) lists it
/// with its module, which the host's --lint asks of every type that a command takes or returns.
#define QDX_VALUE_TYPE(T, name, description)                                                                 \
    template <> struct QDXCommandsNamespace::StrongTypeOf<T>                                                 \
    {                                                                                                        \
        using type = QDXCommandsNamespace::DefinedStrongType<T>;                                             \
    };                                                                                                       \
    inline std::shared_ptr<WeakValue> CreateWeakValue(const T& value)                                        \
    {                                                                                                        \
        return QDXCommandsNamespace::DefinedStrongType<T>::CreateWeakValue(value);                           \
    }                                                                                                        \
    inline bool Extract(const WeakValue& weakValue, T& value)                                                \
    {                                                                                                        \
        return QDXCommandsNamespace::DefinedStrongType<T>::Extract(weakValue, value);                        \
    }                                                                                                        \
    inline const QDXCommandsNamespace::DefinedStrongType<T>& GetInstance(const T&)                           \
    {                                                                                                        \
        return QDXCommandsNamespace::DefinedStrongType<T>::GetInstance();                                    \
    }                                                                                                        \
    template <>                                                                                              \
    inline const QDXCommandsNamespace::ValueTypeDefinition<T>                                                \
        QDXCommandsNamespace::DefinedStrongType<T>::_definition =                                            \
            QDXCommandsNamespace::ValueTypeDefinition<T>(name, description)
