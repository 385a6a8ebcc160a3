// FixtureCommand.h - A small command shared by the commands tests.
#pragma once

#include "CommandBase_QDX.h"
#include "EnumInfo_QDX.h"
#include "NullableTypes_QDX.h"
#include "StandardTypes_QDX.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace QDXTesting
{

using QDXCommandsNamespace::Nullable;

/// The command "fixture" with
///   count (int, In, Required), label (WString, In, Required), scale (double, In, Optional),
///   limit (Nullable<int>, InOut, Optional), Mode (int, In, Optional, enumeration modeValues),
///   total (int, Out, Required), a double return value, and three signatures:
///   (count), (label, count, scale, limit) with a conversion function, and (scale).
/// The body runs `body`, by default total = 2 * count and result = count * scale.
class FixtureCommand : public CommandBase
{
public:
    // Member initialisers run before this body, so the defaults are in place when registration
    // starts, and each instance carries its own full description from construction on.
    FixtureCommand() { RegisterReflectionInfo(); }

    // Inputs and outputs are public, so a test can set them directly as well as through the
    // registered properties. Left at these defaults, a run gives total 2 and result 1.0.
    int count = 1;
    std::wstring label = L"none";
    double scale = 1.0;
    // Starts default-constructed; the default computation never reads it, so only a custom body or
    // a setter changes it.
    Nullable<int> limit;
    int mode = 0;
    int total = 0;
    double result = 0.0;
    // Counts the calls of AfterFullSignature, including one that ends in an exception, because the
    // increment comes first.
    int conversions = 0;
    std::function<void(FixtureCommand&)> body;

    using CommandBase::GetActiveDocument;
    using CommandBase::GetActiveView;
    using CommandBase::GetApplication;
    using CommandBase::PrintMessage;

    // Built afresh and returned by value on each call. The values start at 1 while the field mode
    // starts at 0, so an untouched fixture holds a mode that matches none of the three names.
    static EnumInfo Modes()
    {
        EnumInfo modes("modes", L"How the fixture works.");
        modes.AddValue("Fast", 1);
        modes.AddValue("Exact", 2);
        modes.AddValue("Draft", 3);
        return modes;
    }

    // Exported accessors for the script binding, so tests can see which pair a property hands out.
    static void SetCountES(std::shared_ptr<CommandBase>* holder, int value) { Of(holder).count = value; }
    // Works on the same field as the lambda pair registered for count, so the two pairs differ by
    // address and not by the value they deliver.
    static int GetCountES(const std::shared_ptr<CommandBase>* holder) { return Of(holder).count; }
    static void SetLabelES(std::shared_ptr<CommandBase>* holder, const std::wstring& value)
    {
        Of(holder).label = value;
    }
    // The result is a heap copy that the caller must delete. It is detached from the command, so
    // later changes to label do not reach it.
    static std::wstring* GetLabelES(const std::shared_ptr<CommandBase>* holder)
    {
        return new std::wstring(Of(holder).label);
    }

private:
    // The cast is unchecked, so the pointer must refer to a FixtureCommand. That holds as long as
    // these accessors are called only on instances of the class that registers them.
    static FixtureCommand& Of(CommandBase* command) { return *static_cast<FixtureCommand*>(command); }
    static const FixtureCommand& Of(const CommandBase* command)
    {
        return *static_cast<const FixtureCommand*>(command);
    }
    // The constness of a shared_ptr does not extend to the object it points to, so this one
    // overload serves both the setters and the getters. The holder must be non-null and must own a
    // FixtureCommand.
    static FixtureCommand& Of(const std::shared_ptr<CommandBase>* holder)
    {
        return *static_cast<FixtureCommand*>(holder->get());
    }

    void RegisterReflectionInfo()
    {
        using namespace QDXCommandsNamespace;
        RegisterCommandInfo("fixture", L"A command for the tests.", &DetailedDescription);
        // count and label are registered with two accessor pairs, the lambdas and the ES
        // functions; the other properties pass nullptr for the second pair, so both situations
        // occur in one command.
        RegisterProperty<int, IntType>(
            "count", L"How many.", L"The number of items.", In, Required,
            [](CommandBase* c, const int& v) { Of(c).count = v; },
            [](const CommandBase* c) { return Of(c).count; }, &SetCountES, &GetCountES);
        RegisterProperty<std::wstring, WStringType>(
            "label", L"A label.", EMPTY_DETAILED_DESCRIPTION, In, Required,
            [](CommandBase* c, const std::wstring& v) { Of(c).label = v; },
            [](const CommandBase* c) { return Of(c).label; }, &SetLabelES, &GetLabelES);
        RegisterProperty<double, DoubleType>(
            "scale", L"A factor.", EMPTY_DETAILED_DESCRIPTION, In, Optional,
            [](CommandBase* c, const double& v) { Of(c).scale = v; },
            [](const CommandBase* c) { return Of(c).scale; }, nullptr, nullptr);
        RegisterProperty<Nullable<int>, NullableIntType>(
            "limit", L"An upper bound.", EMPTY_DETAILED_DESCRIPTION, InOut, Optional,
            [](CommandBase* c, const Nullable<int>& v) { Of(c).limit = v; },
            [](const CommandBase* c) { return Of(c).limit; }, nullptr, nullptr);
        RegisterProperty<int, IntType>(
            "Mode", L"How to work.", EMPTY_DETAILED_DESCRIPTION, In, Optional,
            [](CommandBase* c, const int& v) { Of(c).mode = v; },
            [](const CommandBase* c) { return Of(c).mode; }, nullptr, nullptr);
        RegisterProperty<int, IntType>(
            "total", L"Twice the count.", EMPTY_DETAILED_DESCRIPTION, Out, Required,
            [](CommandBase* c, const int& v) { Of(c).total = v; },
            [](const CommandBase* c) { return Of(c).total; }, nullptr, nullptr);
        RegisterReturnValue<double, DoubleType>(
            L"The scaled count.", EMPTY_DETAILED_DESCRIPTION,
            [](CommandBase* c, const double& v) { Of(c).result = v; },
            [](const CommandBase* c) { return Of(c).result; }, nullptr, nullptr);
        // The property is found by its registered name, so this string must keep the capital M
        // used above, although the field itself is spelled mode.
        RegisterEnumeratedPropertyValues("Mode", Modes());

        ArgumentList byCount;
        byCount.AddArgument("count");
        RegisterArgList(byCount, nullptr);
        ArgumentList full;
        // The loop order is the order of the arguments: label comes before count here, the reverse
        // of the order in which the two were registered.
        for (const char* name : {"label", "count", "scale", "limit"})
        {
            full.AddArgument(name);
        }
        // This is the only signature with a conversion function, so conversions stays at 0 when
        // one of the others is used. The list is not needed afterwards and can be moved.
        RegisterArgList(std::move(full), &AfterFullSignature);
        ArgumentList byScale;
        byScale.AddArgument("scale");
        RegisterArgList(byScale, nullptr);
    }

    // A label "fail" makes the conversion function throw.
    static void AfterFullSignature(CommandBase* command)
    {
        FixtureCommand& fixture = Of(command);
        ++fixture.conversions;
        if (fixture.label == L"fail")
        {
            throw std::runtime_error("bad label");
        }
    }

    static std::wstring DetailedDescription(const IDocumentationFormatter&)
    {
        return L"All about the fixture.";
    }

    void RunImpl() override
    {
        // Calling an empty std::function would throw std::bad_function_call, hence the test. A
        // body that is set replaces the default computation entirely, so total and result keep
        // their old values unless it writes them.
        if (body)
        {
            body(*this);
            return;
        }
        // With count 3 and scale 0.5 this gives total 6 and result 1.5; total ignores the scale.
        total = 2 * count;
        result = count * scale;
    }

    // Counts the object itself, not the heap storage that label or body may own.
    std::uint64_t SizeOfImpl() const override { return sizeof(FixtureCommand); }
};

} // namespace QDXTesting
