// HostModules.cpp - The module trees of the host's own namespaces.
#include "HostModules.h"

#include "HostCommands.h"
#include "HostTypes.h"

#include "ExpectFailureCommand.h"

#include "CommandBase_QDX.h"
#include "ConversionStrategy_QDX.h"
#include "QDXStrongModule_QDX.h"
#include "StandardTypes_QDX.h"

#include <memory>
#include <string>

using QDXCommandsNamespace::DoubleType;
using QDXCommandsNamespace::IntType;
using QDXCommandsNamespace::StrongTypeBase;
using QDXHostKit::ExpectFailureCommand;

namespace QDXHost
{
namespace
{

// Scripts have one kind of number; an integral one travels as "int", so a double property must
// accept it.
class IntToDoubleStrategy : public ConversionStrategy<double>
{
private:
    static double Convert(int value) { return value; }
    // The result is a new allocation that the caller owns; a null input gives null rather than a
    // zero.
    static double* ConvertNew(const int* value) { return value != nullptr ? new double(*value) : nullptr; }

    const std::string& GetToTypeNameImpl(bool& flag) const override
    {
        flag = false;
        return DoubleType::GetName();
    }
    const std::string& GetFromTypeNameImpl() const override { return IntType::GetName(); }
    void* GetConversionFunctionPointerPrimitiveImpl() const override
    {
        // The pointer loses its type here, so whoever calls it must cast it back to exactly double
        // (*)(int); changing the signature of Convert would break that without a compile error.
        return reinterpret_cast<void*>(&IntToDoubleStrategy::Convert);
    }
    void* GetConversionFunctionPointerNonPrimitiveImpl() const override
    {
        // The matching signature here is double* (*)(const int*).
        return reinterpret_cast<void*>(&IntToDoubleStrategy::ConvertNew);
    }
    bool ConvertImpl(const WeakValue& from, double& to) const override
    {
        int value = 0;
        // When the value yields no int, the target is left untouched and false is returned; an int
        // 3 arrives as 3.0.
        if (!IntType::Get(from, value))
        {
            return false;
        }
        to = value;
        return true;
    }
};

// Each factory is used twice: called once here for a prototype that describes the command, and
// handed over itself so that further instances can be made.
void RegisterCommands(QDXStrongModule& module, const std::vector<CommandFactory>& commands)
{
    for (const CommandFactory create : commands)
    {
        // This reference lasts for one pass of the loop only; Register receives the object by
        // reference, not the shared pointer.
        const std::shared_ptr<CommandBase> prototype = create();
        module.Register(*prototype, create);
    }
}

void InitializeColor(QDXStrongModule& module)
{
    RegisterCommands(module, ColorCommands());
}

// Scripts have one kind of number, so double properties accept the integral ones.
void AcceptIntegralNumbersAsDoubles(QDXStrongModule& module)
{
    // The double type owns the strategy for the life of the process; the registry only points to it.
    static const ConversionStrategy<double>* const intToDouble = []
    {
        auto strategy = std::make_unique<IntToDoubleStrategy>();
        // The raw pointer must be taken before the move below, which leaves the unique_ptr empty.
        const ConversionStrategy<double>* pointer = strategy.get();
        DoubleType::GetInstance().AddConversionStrategy(std::move(strategy));
        return pointer;
    }();
    // The static above runs once per process, but this check runs for each App module that is
    // initialized. A pair that already has a strategy is left as it is, so a second App does not
    // add another.
    if (StrongTypeBase::Lookup(DoubleType::GetName(), IntType::GetName()) == nullptr)
    {
        // The type converted to comes first and the type converted from second, in the same order
        // as in the lookup.
        StrongTypeBase::AddConversionStrategy(DoubleType::GetName(), IntType::GetName(), intToDouble, module);
    }
}

// App with App.expectFailure alone.
void InitializeApplicationCore(QDXStrongModule& module)
{
    ExpectFailureCommand::Register(module, ExpectFailureCommand::Form::MessagesAndTrapType);
    AcceptIntegralNumbersAsDoubles(module);
}

// The full form of App: it does what InitializeApplicationCore does and adds the colour types, the
// commands for the defaults and the colour sub-module.
void InitializeApplication(QDXStrongModule& module)
{
    module.Register(Color24Type::GetInstance());
    module.Register(NullableColor24Type::GetInstance());
    ExpectFailureCommand::Register(module, ExpectFailureCommand::Form::MessagesAndTrapType);
    RegisterCommands(module, ApplicationCommands());
    AcceptIntegralNumbersAsDoubles(module);
    // The sub-module is added to App's own module, which is what places its commands under
    // App.Color instead of beside App.
    module.AddAndInitialize(std::make_shared<QDXStrongModule>("QDXHostColor", L"Colours for scripts.",
                                                              "Color", &InitializeColor, nullptr));
}

void InitializeView(QDXStrongModule& module)
{
    RegisterCommands(module, ViewCommands());
}

} // namespace

// Both forms carry the same module name and namespace, so they are alternatives for one place;
// they differ in the description and in the initializer, which decides what gets registered.
std::shared_ptr<QDXStrongModule> CreateApplicationModule(bool withDefaults)
{
    if (!withDefaults)
    {
        return std::make_shared<QDXStrongModule>("QDXHostApplication",
                                                 L"The host application: expected failures.", "App",
                                                 &InitializeApplicationCore, nullptr);
    }
    return std::make_shared<QDXStrongModule>("QDXHostApplication",
                                             L"The host application: expected failures and defaults.", "App",
                                             &InitializeApplication, nullptr);
}

std::shared_ptr<QDXStrongModule> CreateViewModule()
{
    return std::make_shared<QDXStrongModule>("QDXHostView", L"The active view of the host.", "View",
                                             &InitializeView, nullptr);
}

} // namespace QDXHost
