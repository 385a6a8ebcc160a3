// ModuleFixture.h - A small module tree with commands, and the checks that leave process-wide state as found.
#pragma once

#include "CommandBase_QDX.h"
#include "EnumInfo_QDX.h"
#include "QDXContract_QDX.h"
#include "QDXStrongModule_QDX.h"
#include "ReflectionInfo_QDX.h"
#include "StandardTypes_QDX.h"
#include "WeakValue_QDX.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace ModulesTest
{

template <class C, class T, T C::*Member> void SetMember(CommandBase* command, const T& value)
{
    static_cast<C*>(command)->*Member = value;
}

template <class C, class T, T C::*Member> T GetMember(const CommandBase* command)
{
    return static_cast<const C*>(command)->*Member;
}

template <class C> std::shared_ptr<CommandBase> Create()
{
    return std::make_shared<C>();
}

/// An ordinary command "box": signatures (size) and (label, size, [count]); an optional mode with the
/// enumeration modeValues (Fast 0, Slow 1, Exact -3); an output volume used in no signature; returns twice
/// the size. A negative size fails the run after setting the volume to -1, so that a copy-out after a
/// failure shows.
class BoxCommand : public CommandBase
{
public:
    BoxCommand()
    {
        ++constructed;
        RegisterReflectionInfo();
    }

    static inline int constructed = 0;
    static inline int lastCount = 0;

    void SetCount(int count) { _count = count; }
    double Volume() const { return _volume; }

private:
    void RegisterReflectionInfo()
    {
        using namespace QDXCommandsNamespace;
        RegisterCommandInfo("box", L"Makes a box.");
        RegisterProperty<std::wstring, WStringType>(
            "label", L"Label of the box", EMPTY_DETAILED_DESCRIPTION, In, Required,
            &SetMember<BoxCommand, std::wstring, &BoxCommand::_label>,
            &GetMember<BoxCommand, std::wstring, &BoxCommand::_label>, nullptr, nullptr);
        RegisterProperty<double, DoubleType>("size", L"Edge length", EMPTY_DETAILED_DESCRIPTION, In, Required,
                                             &SetMember<BoxCommand, double, &BoxCommand::_size>,
                                             &GetMember<BoxCommand, double, &BoxCommand::_size>, nullptr,
                                             nullptr);
        RegisterProperty<int, IntType>("count", L"How many", EMPTY_DETAILED_DESCRIPTION, In, Optional,
                                       &SetMember<BoxCommand, int, &BoxCommand::_count>,
                                       &GetMember<BoxCommand, int, &BoxCommand::_count>, nullptr, nullptr);
        RegisterProperty<int, IntType>("mode", L"Speed", EMPTY_DETAILED_DESCRIPTION, In, Optional,
                                       &SetMember<BoxCommand, int, &BoxCommand::_mode>,
                                       &GetMember<BoxCommand, int, &BoxCommand::_mode>, nullptr, nullptr);
        RegisterProperty<double, DoubleType>("volume", L"Volume of the box", EMPTY_DETAILED_DESCRIPTION, Out,
                                             Optional, &SetMember<BoxCommand, double, &BoxCommand::_volume>,
                                             &GetMember<BoxCommand, double, &BoxCommand::_volume>, nullptr,
                                             nullptr);
        RegisterReturnValue<double, DoubleType>(L"Twice the size", EMPTY_DETAILED_DESCRIPTION,
                                                &SetMember<BoxCommand, double, &BoxCommand::_result>,
                                                &GetMember<BoxCommand, double, &BoxCommand::_result>, nullptr,
                                                nullptr);
        EnumInfo modes("Mode", L"Speed");
        modes.AddValue("Fast", 0);
        modes.AddValue("Slow", 1);
        modes.AddValue("Exact", -3);
        RegisterEnumeratedPropertyValues("mode", modes);

        ArgumentList bySize;
        bySize.AddArgument("size");
        RegisterArgList(bySize, nullptr);
        ArgumentList byLabel;
        byLabel.AddArgument("label");
        byLabel.AddArgument("size");
        byLabel.AddArgument("count");
        RegisterArgList(byLabel, nullptr);
    }

    void RunImpl() override
    {
        if (_size < 0.0)
        {
            _volume = -1.0;
            throw std::runtime_error("The size must not be negative.");
        }
        lastCount = _count;
        _volume = _size * _size * _size;
        _result = 2.0 * _size;
    }

    std::uint64_t SizeOfImpl() const override { return sizeof(BoxCommand); }

    std::wstring _label;
    double _size = 1.0;
    int _count = 1;
    int _mode = 0;
    double _volume = 0.0;
    double _result = 0.0;
};

/// A constructor command registered as "sphere" (seen as Sphere): one signature (radius), a required mode
/// used in no signature with the enumeration modeValues (Smooth 0, Rough 1); no optional property, no
/// return value.
class SphereCommand : public CommandBase
{
public:
    SphereCommand() { RegisterReflectionInfo(); }

    bool IsAConstructor() const override { return true; }

private:
    void RegisterReflectionInfo()
    {
        using namespace QDXCommandsNamespace;
        RegisterCommandInfo("sphere", L"Makes a sphere.");
        RegisterProperty<double, DoubleType>("radius", L"Radius", EMPTY_DETAILED_DESCRIPTION, In, Required,
                                             &SetMember<SphereCommand, double, &SphereCommand::_radius>,
                                             &GetMember<SphereCommand, double, &SphereCommand::_radius>,
                                             nullptr, nullptr);
        RegisterProperty<int, IntType>("mode", L"Surface", EMPTY_DETAILED_DESCRIPTION, In, Required,
                                       &SetMember<SphereCommand, int, &SphereCommand::_mode>,
                                       &GetMember<SphereCommand, int, &SphereCommand::_mode>, nullptr,
                                       nullptr);
        EnumInfo modes("Surface", L"");
        modes.AddValue("Smooth", 0);
        modes.AddValue("Rough", 1);
        RegisterEnumeratedPropertyValues("mode", modes);
        ArgumentList byRadius;
        byRadius.AddArgument("radius");
        RegisterArgList(byRadius, nullptr);
    }

    void RunImpl() override {}
    std::uint64_t SizeOfImpl() const override { return sizeof(SphereCommand); }

    double _radius = 1.0;
    int _mode = 0;
};

/// An ordinary command registered as "Rotate" (seen as rotate): no properties, the empty signature, no
/// return value; counts its runs.
class RotateCommand : public CommandBase
{
public:
    RotateCommand()
    {
        RegisterCommandInfo("Rotate", L"Rotates the view.");
        ArgumentList none;
        RegisterArgList(none, nullptr);
    }

    static inline int runs = 0;

private:
    void RunImpl() override { ++runs; }
    std::uint64_t SizeOfImpl() const override { return sizeof(RotateCommand); }
};

/// Registers box, sphere and Rotate.
inline void RegisterShapes(QDXStrongModule& module)
{
    module.Register(BoxCommand(), &Create<BoxCommand>);
    module.Register(SphereCommand(), &Create<SphereCommand>);
    module.Register(RotateCommand(), &Create<RotateCommand>);
}

inline void InitializeNothing(QDXStrongModule&) {}

/// The root ModulesTestRoot (namespace A) with the child ModulesTestShapes (namespace B) that holds the
/// shapes, so their full names are A.B.box, A.B.Sphere and A.B.rotate.
struct ShapesTree
{
    ShapesTree() : root("ModulesTestRoot", L"Root of the test tree.", "A", &InitializeRoot, nullptr)
    {
        root.Initialize();
    }

    QDXStrongModule root;

    QDXStrongModule& Shapes() { return QDXStrongModule::GetByName("ModulesTestShapes"); }

private:
    static void InitializeRoot(QDXStrongModule& module)
    {
        module.AddAndInitialize(std::make_shared<QDXStrongModule>("ModulesTestShapes", L"Shapes.", "B",
                                                                  &RegisterShapes, nullptr));
    }
};

/// Registers every extension of the module with the application, in key order.
inline void RegisterAllWithApp(const QDXStrongModule& module)
{
    for (auto extension = module.ExtensionsBegin(); extension != module.ExtensionsEnd(); ++extension)
    {
        module.RegisterCommandInfoWithApp(extension);
    }
}

/// The message of the exception that the call throws as E; fails the test when it throws nothing or
/// something else.
template <class E> std::string MessageOf(const std::function<void()>& call)
{
    try
    {
        call();
    }
    catch (const E& error)
    {
        return error.what();
    }
    catch (...)
    {
        ADD_FAILURE() << "threw an exception of another type";
        return {};
    }
    ADD_FAILURE() << "threw nothing";
    return {};
}

/// Declared first in a test, so it is destroyed last: the test must start and end with no module left
/// and the process-wide maps gone, as the process started. It also turns contract checks off again.
class ModuleStateCheck
{
public:
    ModuleStateCheck() { ExpectNoModuleState(); }
    ~ModuleStateCheck()
    {
        ExpectNoModuleState();
        QDXContractSetChecks(false);
    }

    ModuleStateCheck(const ModuleStateCheck&) = delete;
    ModuleStateCheck& operator=(const ModuleStateCheck&) = delete;

    static void ExpectNoModuleState()
    {
        EXPECT_EQ(MessageOf<std::logic_error>([] { QDXStrongModule::GetByName("ModulesTestRoot"); }),
                  "Attempted to use NULL modules table.");
        EXPECT_EQ(MessageOf<std::logic_error>([] { QDXStrongModule::FindExtensionHelpString(L"A.B.box"); }),
                  "Extension help map has not been initialized.");
        EXPECT_EQ(MessageOf<std::logic_error>(
                      [] { QDXStrongModule::CreateStrongCommandFromExtensionName(L"A.B.box"); }),
                  "Extension construct function map has not been initialized.");
    }
};

} // namespace ModulesTest
