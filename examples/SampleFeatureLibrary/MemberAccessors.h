// MemberAccessors.h - The accessor functions of a command property that lives in a data member.
#pragma once

#include "CommandBase_QDX.h"

#include <memory>
#include <stdexcept>

namespace Sample
{

/// Every property a command registers needs a setter and a getter that reach the command through a
/// CommandBase pointer, and may hand the script binding an exported pair that reaches it through the
/// std::shared_ptr<CommandBase> holding it. For a property kept in a data member, all of them are
/// the same few lines, written once here:
///
///     using Radius = MemberAccessors<SphereConstructor, double, &SphereConstructor::_radius>;
///     RegisterProperty<double, DoubleType>("radius", L"...", EMPTY_DETAILED_DESCRIPTION, In, Required,
///                                          &Radius::Set, &Radius::Get, &Radius::SetByValue,
///                                          &Radius::GetByValue);
///
/// Types that travel to the script by value (bool, int, double) take the ...ByValue pair; the others
/// (WString, the sample's SampleSphere) take SetObject and GetObjectCopy. Registration rejects a pair
/// of the wrong kind.
template <class Command, class T, T Command::*Member> struct MemberAccessors
{
    static void Set(CommandBase* command, const T& value) { static_cast<Command*>(command)->*Member = value; }
    static T Get(const CommandBase* command) { return static_cast<const Command*>(command)->*Member; }

    static void SetByValue(std::shared_ptr<CommandBase>* holder, T value) { Held(holder)->*Member = value; }
    static T GetByValue(const std::shared_ptr<CommandBase>* holder) { return Held(holder)->*Member; }

    static void SetObject(std::shared_ptr<CommandBase>* holder, const T& value)
    {
        Held(holder)->*Member = value;
    }
    /// A new copy that the caller owns.
    static T* GetObjectCopy(const std::shared_ptr<CommandBase>* holder)
    {
        return new T(Held(holder)->*Member);
    }

private:
    // The script binding hands the holder over unchecked; a wrong one is reported, never followed.
    static Command* Held(const std::shared_ptr<CommandBase>* holder)
    {
        Command* command = holder == nullptr ? nullptr : dynamic_cast<Command*>(holder->get());
        if (command == nullptr)
        {
            throw std::runtime_error("A property accessor was called without a command of its class.");
        }
        return command;
    }
};

} // namespace Sample
