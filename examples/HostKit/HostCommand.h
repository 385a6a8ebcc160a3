// HostCommand.h - The base of the commands a host itself brings: properties bound to members.
#pragma once

#include "CommandBase_QDX.h"

#include <cstdint>
#include <initializer_list>
#include <string>

class IQDXApplicationCoreServices;
class IQDXViewServices;

namespace QDXHostKit
{

/// Registration helpers for a command whose properties are plain members of Derived.
template <class Derived> class HostCommand : public CommandBase
{
protected:
    template <class T, class S, T Derived::*Member>
    void Input(const char* name, const wchar_t* description,
               PropertyBase::ArgRequirement requirement = Required)
    {
        RegisterProperty<T, S>(
            name, description, EMPTY_DETAILED_DESCRIPTION, In, requirement,
            [](CommandBase* command, const T& value) { static_cast<Derived*>(command)->*Member = value; },
            [](const CommandBase* command) { return static_cast<const Derived*>(command)->*Member; }, nullptr,
            nullptr);
    }

    template <class T, class S, T Derived::*Member> void Returns(const wchar_t* description)
    {
        RegisterReturnValue<T, S>(
            description, EMPTY_DETAILED_DESCRIPTION,
            [](CommandBase* command, const T& value) { static_cast<Derived*>(command)->*Member = value; },
            [](const CommandBase* command) { return static_cast<const Derived*>(command)->*Member; }, nullptr,
            nullptr);
    }

    void Signature(std::initializer_list<const char*> names)
    {
        ArgumentList signature;
        for (const char* name : names)
        {
            signature.AddArgument(name);
        }
        RegisterArgList(signature, nullptr);
    }

    /// Throw std::logic_error when the host has not made the services reachable.
    IQDXApplicationCoreServices& Application();
    IQDXViewServices& View();

private:
    std::uint64_t SizeOfImpl() const override { return sizeof(Derived); }
};

/// Throws std::logic_error "The host has no <which> services to offer."
[[noreturn]] void ThrowNoServices(const char* which);

template <class Derived> IQDXApplicationCoreServices& HostCommand<Derived>::Application()
{
    IQDXApplicationCoreServices* application = GetApplication();
    if (application == nullptr)
    {
        ThrowNoServices("application");
    }
    return *application;
}

template <class Derived> IQDXViewServices& HostCommand<Derived>::View()
{
    IQDXViewServices* view = GetActiveView();
    if (view == nullptr)
    {
        ThrowNoServices("view");
    }
    return *view;
}

} // namespace QDXHostKit
