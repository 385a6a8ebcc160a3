// CommandDefinition_QDX.h - A command made of a struct of its values, declared in one statement.
#pragma once

#include "CommandBase_QDX.h"
#include "EnumInfo_QDX.h"
#include "PropertyBase_QDX.h"
#include "QDXExport_QDX.h"
#include "QDXStrongModule_QDX.h"
#include "ReflectionInfo_QDX.h"
#include "StrongTypeOf_QDX.h"
#include "detail/CommandDefinitionSupport_QDX.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace QDXCommandsNamespace
{

template <class T> class DefinedCommand;

/// What QDX_COMMAND says of a command struct T: the command's name and text, its inputs and options,
/// each from a data member of T, the text of its return value and its signatures. T is the command's
/// values and its body: its call operator runs with the arguments set, and what it returns is the
/// command's return value; one that takes an int is told the index of the signature the call fitted.
///
///     .Input<&Water::bed>("bed", L"The bed to water.")                     // In, Required
///     .Input<&Water::litres>("litres", L"Litres per plant.", Optional)     // at a signature's end
///     .Input<&Water::mode>("mode", L"How.", Enumerated{"Can", "Hose"})     // an int with named values
///     .Option<&Water::used>("used", L"The litres used in all.", Out)       // only in the options object
///     .Detailed(L"Watering cans hold ten litres.")                         // of the member named last
///     .Returns(L"What was watered.")                                       // the call operator's result
///     .Signatures({{"count"}, {"bed"}})                                    // else the inputs in order
template <class T> class CommandDefinition
{
    using Direction = PropertyBase::InOutType;
    using Requirement = PropertyBase::ArgRequirement;

public:
    /// One input or option, as the command registers it on every construction.
    struct Member
    {
        std::string name;
        std::wstring description;
        Direction inOut;
        Requirement requirement;
        Detail::DefinedValues values;
        std::wstring detailedDescription;
        void (*registerIn)(DefinedCommand<T>& command, const Member& member);
    };

    CommandDefinition(std::string name, std::wstring description)
        : _name(std::move(name)), _description(std::move(description)), _signatures(1)
    {
    }

    /// An input of the call, in the default signature in the order given.
    template <auto Field>
    CommandDefinition& Input(std::string name, std::wstring description, Requirement requirement = Required)
    {
        return Add<Field>(std::move(name), std::move(description), In, requirement, {}, true);
    }
    template <auto Field>
    CommandDefinition& Input(std::string name, std::wstring description, const Enumerated& values)
    {
        return Input<Field>(std::move(name), std::move(description), Required, values);
    }
    template <auto Field>
    CommandDefinition& Input(std::string name, std::wstring description, Requirement requirement,
                             const Enumerated& values)
    {
        return Add<Field>(std::move(name), std::move(description), In, requirement, Enumerate<Field>(values),
                          true);
    }
    /// An optional value that no signature names: scripts set it, or read an output back, through the
    /// options object.
    template <auto Field>
    CommandDefinition& Option(std::string name, std::wstring description, Direction inOut = In)
    {
        return Add<Field>(std::move(name), std::move(description), inOut, Optional, {}, false);
    }
    template <auto Field>
    CommandDefinition& Option(std::string name, std::wstring description, const Enumerated& values)
    {
        return Add<Field>(std::move(name), std::move(description), In, Optional, Enumerate<Field>(values),
                          false);
    }
    /// The detailed description, for documentation pages, of the input or option named last.
    CommandDefinition& Detailed(std::wstring detailedDescription)
    {
        if (!_members.empty())
        {
            _members.back().detailedDescription = std::move(detailedDescription);
        }
        return *this;
    }
    /// The text of the return value, which a call operator that returns something must have.
    CommandDefinition& Returns(std::wstring description)
    {
        _returns = true;
        _returnDescription = std::move(description);
        return *this;
    }
    /// The signatures in their order, replacing the default one of the inputs.
    CommandDefinition& Signatures(std::initializer_list<std::initializer_list<std::string_view>> signatures)
    {
        _signatures.clear();
        for (const std::initializer_list<std::string_view>& names : signatures)
        {
            _signatures.emplace_back(names);
        }
        _defaultSignature = false;
        return *this;
    }

    const std::string& GetName() const { return _name; }
    const std::wstring& GetDescription() const { return _description; }
    const std::vector<Member>& GetMembers() const { return _members; }
    bool HasReturns() const { return _returns; }
    const std::wstring& GetReturnDescription() const { return _returnDescription; }
    const std::vector<ArgumentList>& GetSignatures() const { return _signatures; }

private:
    static constexpr Direction In = PropertyBase::In;
    static constexpr Requirement Required = PropertyBase::Required;
    static constexpr Requirement Optional = PropertyBase::Optional;

    template <auto Field>
    CommandDefinition& Add(std::string name, std::wstring description, Direction inOut,
                           Requirement requirement, Detail::DefinedValues values, bool positional)
    {
        static_assert(Detail::IsFieldOf<T, decltype(Field)>::value,
                      "A command's value is named by a data member of its struct.");
        if (positional && _defaultSignature)
        {
            _signatures.front().AddArgument(name);
        }
        _members.push_back(Member{std::move(name), std::move(description), inOut, requirement,
                                  std::move(values), std::wstring(),
                                  &DefinedCommand<T>::template RegisterField<Field>});
        return *this;
    }
    template <auto Field> static Detail::DefinedValues Enumerate(const Enumerated& values)
    {
        static_assert(std::is_same<typename Detail::IsFieldOf<T, decltype(Field)>::Value, int>::value,
                      "Enumerated values are given for an int value.");
        return Detail::DefinedValues(values);
    }

    std::string _name;
    std::wstring _description;
    std::vector<Member> _members;
    bool _returns = false;
    std::wstring _returnDescription;
    std::vector<ArgumentList> _signatures;
    bool _defaultSignature = true;
};

/// The command that QDX_COMMAND(T, ...) defines: it holds a T, registers what the definition names
/// on every construction and runs T's call operator as its body. Registered as one line:
/// QDXCommandsNamespace::RegisterCommands<T>(module).
template <class T> class QDX_LOCAL DefinedCommand final : public CommandBase
{
    using Body = Detail::CommandBody<T>;

public:
    using Definition = CommandDefinition<T>;

    DefinedCommand()
    {
        const Definition& definition = _definition;
        RegisterCommandInfo(definition.GetName(), definition.GetDescription());
        for (const typename Definition::Member& member : definition.GetMembers())
        {
            member.registerIn(*this, member);
        }
        if (definition.HasReturns() != Body::returnsValue)
        {
            Noting(FailedRegistration::ReturnValue, {},
                   [&] { Detail::ThrowReturnsMismatch(definition.GetName(), Body::returnsValue); });
        }
        if constexpr (Body::returnsValue)
        {
            RegisterReturnMember<&DefinedCommand::_result>(definition.GetReturnDescription());
        }
        for (const ArgumentList& signature : definition.GetSignatures())
        {
            RegisterArgList(ArgumentList(signature));
        }
    }

    static std::shared_ptr<CommandBase> Create() { return std::make_shared<DefinedCommand>(); }
    static const Definition& GetDefinition() { return _definition; }

    /// Registers one member of the definition; the definition keeps it for every construction.
    template <auto Field>
    static void RegisterField(DefinedCommand& command, const typename Definition::Member& member)
    {
        command.RegisterValue<&DefinedCommand::template Read<Field>, &DefinedCommand::template Write<Field>>(
            member);
    }

private:
    template <auto Getter, auto Setter> void RegisterValue(const typename Definition::Member& member)
    {
        if constexpr (std::is_same<typename MemberAccessors<Getter, Setter>::ValueType, int>::value)
        {
            if (member.values.IsGiven())
            {
                const Enumerated values =
                    Noting(FailedRegistration::Values, member.name, [&] { return member.values.Get(); });
                RegisterMember<Getter, Setter>(member.name, member.description, member.inOut,
                                               member.requirement, values, member.detailedDescription);
                return;
            }
        }
        RegisterMember<Getter, Setter>(member.name, member.description, member.inOut, member.requirement,
                                       member.detailedDescription);
    }
    template <auto Field> const typename Detail::IsFieldOf<T, decltype(Field)>::Value& Read() const
    {
        return _values.*Field;
    }
    template <auto Field> void Write(const typename Detail::IsFieldOf<T, decltype(Field)>::Value& value)
    {
        _values.*Field = value;
    }

    void RunImpl() override
    {
        if constexpr (Body::returnsValue)
        {
            _result = Body::Call(_values, GetMatchedSignature());
        }
        else
        {
            Body::Call(_values, GetMatchedSignature());
        }
    }
    std::uint64_t SizeOfImpl() const override { return sizeof(DefinedCommand); }

    T _values;
    typename Body::Stored _result;

    /// Defined by QDX_COMMAND, in the library that defines T: it lives and dies with that library's
    /// code, as the construction function does, and is only read, so any thread may construct.
    static const Definition _definition;
};

/// Registers the commands that QDX_COMMAND defines for each struct, in the order given, through
/// module.Register(prototype, construction function) as every command is:
/// QDXCommandsNamespace::RegisterCommands<Label, Water>(module).
template <class... Ts> void RegisterCommands(QDXStrongModule& module)
{
    (module.Register(DefinedCommand<Ts>(), &DefinedCommand<Ts>::Create), ...);
}

} // namespace QDXCommandsNamespace

/// Defines the command of the struct T, at global scope in the .cpp file that registers it, followed by
/// the members of its definition and a semicolon:
///
///     namespace
///     {
///     struct Label
///     {
///         std::wstring text;
///         std::wstring operator()() const { return L"[" + text + L"]"; }
///     };
///     } // namespace
///     QDX_COMMAND(Label, "label", L"Writes a label.")
///         .Input<&Label::text>("text", L"The words on the label.")
///         .Returns(L"The label.");
///
/// and QDXCommandsNamespace::RegisterCommands<Label>(module) registers it. A struct has one definition in
/// a program: a second one for the same T fails to compile in one file and to link in two (the
/// definition is no inline variable), so keep T in an unnamed namespace, where every file has its own.
/// Shared libraries keep theirs to themselves (DefinedCommand is QDX_LOCAL).
#define QDX_COMMAND(T, name, description)                                                                    \
    template <>                                                                                              \
    const QDXCommandsNamespace::CommandDefinition<T> QDXCommandsNamespace::DefinedCommand<T>::_definition =  \
        QDXCommandsNamespace::CommandDefinition<T>(name, description)
