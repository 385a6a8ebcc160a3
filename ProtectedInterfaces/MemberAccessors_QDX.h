// MemberAccessors_QDX.h - The accessors of a command property kept in a data member or behind a getter and
// setter.
#pragma once

#include "QDXExport_QDX.h"

#include <functional>
#include <memory>
#include <type_traits>

class CommandBase;

namespace QDXCommandsNamespace
{
namespace Detail
{

/// Throws std::runtime_error "A property accessor was called without a command of its class."
[[noreturn]] QDX_API void ThrowAccessorWithoutCommand();

template <auto...> constexpr bool AlwaysFalse = false;

template <class Pointer> struct ClassOfMember;
template <class Member, class Class> struct ClassOfMember<Member Class::*>
{
    using type = Class;
};

/// Read(const ReadClass&) and Write(WriteClass&, const ValueType&) of the members named.
template <auto... Members> struct MemberAccess
{
    static_assert(AlwaysFalse<Members...>,
                  "Name a property by one data member, or by a getter and a setter.");
};

template <class Class, class T, T Class::*Member> struct MemberAccess<Member>
{
    static_assert(!std::is_function<T>::value, "A getter needs its setter named beside it.");
    static_assert(std::is_base_of<CommandBase, Class>::value, "The member must belong to a command.");

    using ValueType = T;
    using ReadClass = Class;
    using WriteClass = Class;
    static const T& Read(const Class& command) { return command.*Member; }
    static void Write(Class& command, const T& value) { command.*Member = value; }
};

template <auto Getter, auto Setter> struct MemberAccess<Getter, Setter>
{
    using ReadClass = typename ClassOfMember<decltype(Getter)>::type;
    using WriteClass = typename ClassOfMember<decltype(Setter)>::type;
    static_assert(std::is_invocable<decltype(Getter), const ReadClass&>::value,
                  "The getter must be a const member function without arguments.");
    using ValueType = std::decay_t<std::invoke_result_t<decltype(Getter), const ReadClass&>>;
    static_assert(std::is_invocable<decltype(Setter), WriteClass&, const ValueType&>::value,
                  "The setter must take the value that the getter returns.");
    static_assert(std::is_base_of<CommandBase, ReadClass>::value &&
                      std::is_base_of<CommandBase, WriteClass>::value,
                  "The getter and the setter must belong to a command.");

    static ValueType Read(const ReadClass& command) { return std::invoke(Getter, command); }
    static void Write(WriteClass& command, const ValueType& value) { std::invoke(Setter, command, value); }
};

template <class Class, class = void> struct HasESPrimitiveConstant : std::false_type
{
};
template <class Class>
struct HasESPrimitiveConstant<Class, std::void_t<decltype(Class::IsESPrimitiveType)>> : std::true_type
{
};

} // namespace Detail

/// Whether the strong type S is ES-primitive, its values travelling to the script by value: known at
/// compile time for the types of the singleton pattern, asked of the instance for the others.
template <class S> bool IsESPrimitive()
{
    if constexpr (Detail::HasESPrimitiveConstant<S>::value)
    {
        return S::IsESPrimitiveType;
    }
    else
    {
        return S::GetInstance().IsESPrimitive();
    }
}

template <class S> [[deprecated("Use IsESPrimitive<S>().")]] bool TravelsByValue()
{
    return IsESPrimitive<S>();
}

/// Every accessor that registration takes for a property kept in one data member of a command, or
/// reached through a getter and a setter of it: MemberAccessors<&Box::_width> or
/// MemberAccessors<&Box::Width, &Box::SetWidth>. The functions are plain, so every construction of a
/// command registers the same pointers.
template <auto... Members> struct MemberAccessors
{
    using Access = Detail::MemberAccess<Members...>;
    using ValueType = typename Access::ValueType;
    using ReadClass = typename Access::ReadClass;
    using WriteClass = typename Access::WriteClass;

    static void Set(CommandBase* command, const ValueType& value)
    {
        Access::Write(*static_cast<WriteClass*>(command), value);
    }
    static ValueType Get(const CommandBase* command)
    {
        return Access::Read(*static_cast<const ReadClass*>(command));
    }

    /// The exported pair of the primitive form, for an ES-primitive type.
    static void SetPrimitive(std::shared_ptr<CommandBase>* holder, ValueType value)
    {
        Access::Write(Held<WriteClass>(holder), value);
    }
    static ValueType GetPrimitive(const std::shared_ptr<CommandBase>* holder)
    {
        return Access::Read(Held<ReadClass>(holder));
    }

    /// The exported pair of the object form, for the other types; the getter returns a new copy that the
    /// caller owns.
    static void SetObject(std::shared_ptr<CommandBase>* holder, const ValueType& value)
    {
        Access::Write(Held<WriteClass>(holder), value);
    }
    static ValueType* GetObjectCopy(const std::shared_ptr<CommandBase>* holder)
    {
        return new ValueType(Access::Read(Held<ReadClass>(holder)));
    }

private:
    // The script binding hands the holder over unchecked; a wrong one is reported, never followed.
    template <class Class> static Class& Held(const std::shared_ptr<CommandBase>* holder)
    {
        Class* command = holder == nullptr ? nullptr : dynamic_cast<Class*>(holder->get());
        if (command == nullptr)
        {
            Detail::ThrowAccessorWithoutCommand();
        }
        return *command;
    }
};

} // namespace QDXCommandsNamespace
