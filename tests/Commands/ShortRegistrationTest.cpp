// ShortRegistrationTest.cpp - Commands registered by member against the same commands written out in full.
#include "CommandBase_QDX.h"

#include "CommandOptionsConstructor_QDX.h"
#include "CommandsTestSupport.h"
#include "QDXErrorManager_QDX.h"
#include "QDXStrongModule_QDX.h"
#include "RecordingApplicationServices.h"
#include "ReflectionInfoFormatter_QDX.h"
#include "ShapesDefinedForm.h"
#include "ShapesLongForm.h"
#include "ShapesShortForm.h"
#include "StandardTypes_QDX.h"
#include "StrongTypeOf_QDX.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace
{

using namespace QDXCommandsNamespace;
using QDXTesting::MessageOf;
using ModuleFactory = std::shared_ptr<QDXStrongModule> (*)();

// The library's value types map to its strong types; a type nobody mapped has none.
static_assert(std::is_same<StrongTypeOf<bool>::type, BoolType>::value &&
                  std::is_same<StrongTypeOf<int>::type, IntType>::value &&
                  std::is_same<StrongTypeOf<double>::type, DoubleType>::value &&
                  std::is_same<StrongTypeOf<std::wstring>::type, WStringType>::value &&
                  std::is_same<StrongTypeOf<std::uint64_t>::type, UIntPtrType>::value &&
                  std::is_same<StrongTypeOf<Nullable<bool>>::type, NullableBoolType>::value &&
                  std::is_same<StrongTypeOf<Nullable<int>>::type, NullableIntType>::value &&
                  std::is_same<StrongTypeOf<Nullable<double>>::type, NullableDoubleType>::value &&
                  std::is_same<StrongTypeOf<Nullable<std::wstring>>::type, NullableWStringType>::value &&
                  std::is_same<StrongTypeOf<std::shared_ptr<CommandBase>>::type, CommandOptionsType>::value,
              "the standard and nullable value types find their strong types");
// HasStrongTypeOf answers false where naming StrongTypeOf<float>::type would stop the build, so
// the gap can be asserted here. Wrapping the type in Nullable does not supply a mapping either.
static_assert(!HasStrongTypeOf<float>::value && !HasStrongTypeOf<Nullable<float>>::value,
              "a value type without a specialisation has no strong type");

// Widens char by char through the iterator range without decoding, so it suits the ASCII names and
// messages compared in these tests, not multi-byte text.
std::wstring Wide(const std::string& text)
{
    return std::wstring(text.begin(), text.end());
}

// Reports whether the accessors exist, not their addresses. The same command registered in another
// form has different functions behind it, and addresses would make the texts differ.
std::wstring AccessorsOf(PropertyBase::FunctionPointer getter, PropertyBase::FunctionPointer setter)
{
    return std::wstring(getter != nullptr ? L" getter" : L"") + (setter != nullptr ? L" setter" : L"");
}

// The properties, return value and signatures of a command's reflection record, one line each.
std::wstring SummaryOf(const CommandBase& command)
{
    const ReflectionInfo& info = command.GetReflectionInfo();
    std::wostringstream out;
    out << Wide(info.GetName()) << L": " << info.GetDescription() << L"\n";
    // The map's order decides the order of the lines. The expected texts below run alphabetically,
    // with height before width.
    for (auto entry = info.GetProperties().Begin(); entry != info.GetProperties().End(); ++entry)
    {
        PropertyBase property = entry->second;
        out << Wide(entry->first) << L" " << Wide(property.GetTypeName()) << L" "
            << Wide(property.GetRootTypeName()) << L" " << Wide(property.GetTypeDocName())
            << (property.IsOptional() ? L" optional" : L" required")
            << (property.IsInOrInOut() ? L" in" : L"") << (property.IsOutOrInOut() ? L" out" : L"")
            << (property.IsESPrimitive() ? L" primitive" : L"")
            << AccessorsOf(property.GetGetterFunctionPointer(), property.GetSetterFunctionPointer()) << L" ["
            << property.GetDetailedDescription() << L"]\n";
    }
    // A return value has a getter but no setter in the record, hence the fixed nullptr. Its line
    // can therefore end in " getter" at most.
    out << L"returns " << Wide(info.GetReturnValueTypeName())
        << (info.GetReturnValueIsPrimitiveESType() ? L" primitive" : L"")
        << AccessorsOf(info.GetReturnValueGetterFunctionPointer(), nullptr) << L"\n";
    // A command without registered signatures, such as Discount below, adds nothing here and its
    // summary ends with the returns line.
    for (auto signature = info.BeginArgLists(); signature != info.EndArgLists(); ++signature)
    {
        out << ReflectionInfoFormatter::GetSignatureString(signature, info) << L"\n";
    }
    return out.str();
}

// Everything the reflection record tells a host about a command, with its help text and wiki page.
std::wstring RecordOf(const CommandBase& command)
{
    const ReflectionInfo& info = command.GetReflectionInfo();
    std::wostringstream out;
    // The help text takes the qualified name as separate parts, while the wiki page takes it
    // already joined with a dot. Both calls must name the same command.
    out << SummaryOf(command)
        << ReflectionInfoFormatter::GetExtensionHelpString(info, {L"Shapes", Wide(info.GetName())});
    out << ReflectionInfoFormatter::GetDocwikiString(info, L"Shapes." + Wide(info.GetName()));
    return out.str();
}

// Turns a script value into comparable text: 6.0 becomes 6, the string box becomes 'box' in
// quotes, and a value that reads as neither becomes its root name in angle brackets. The quotes
// keep a string of digits apart from a number.
std::wstring ResultOf(const std::shared_ptr<WeakValue>& value)
{
    double number = 0.0;
    std::wstring text;
    if (DoubleType::Get(*value, number))
    {
        std::wostringstream out;
        out << number;
        return out.str();
    }
    return WStringType::Get(*value, text) ? L"'" + text + L"'" : L"<" + Wide(value->GetRootName()) + L">";
}

// What a host sees of the module Shapes and what scripts get from its calls, as one text.
class ShapesTranscript
{
public:
    // The recording application is a member declared ahead of the module, so it is in place before
    // the factory runs and before Initialize.
    explicit ShapesTranscript(ModuleFactory factory) : _module(factory()) { _module->Initialize(); }
    // The body runs before the members are destroyed, so the error manager is set up afresh while
    // the module and the recording application still exist. An error from one transcript is not
    // meant to reach the next.
    ~ShapesTranscript() { QDXErrorManager::InitializeQDXErrorManager(); }

    std::wstring Announcements()
    {
        std::wostringstream out;
        for (auto extension = _module->ExtensionsBegin(); extension != _module->ExtensionsEnd(); ++extension)
        {
            // Registration comes before the help lookup by full name below and before the recorded
            // calls are read after the loop, so both see the state a host would have after
            // registering.
            _module->RegisterCommandInfoWithApp(extension);
            const std::wstring fullName = L"Shapes." + Wide(extension->first);
            out << RecordOf(*_module->ConstructCommand(extension->first))
                << QDXStrongModule::FindExtensionHelpString(fullName) << L"\n";
        }
        // Read after the loop has finished, so the lists hold what the registrations of the whole
        // module sent to the recording application.
        for (const QDXTesting::ExtensionInfoCall& call : _application.services.extensionInfos)
        {
            // PrintToString returns a narrow std::string, which a wide stream cannot take. It does
            // accept a const char* and widens it, hence c_str().
            out << ::testing::PrintToString(call).c_str() << L"\n";
        }
        for (const QDXTesting::ObjectInfoCall& call : _application.services.objectInfos)
        {
            out << ::testing::PrintToString(call).c_str() << L"\n";
        }
        return out.str() + _module->GetJSCodeToExecute("QDX");
    }

    // The call goes by the module name "Shapes" and not through _module, so the long, short and
    // defined forms answer to identical calls. A std::exception becomes part of the text, which
    // lets failures be compared like results: a radius of 0 gives "failed: The radius must be
    // positive."
    std::wstring Call(const std::string& extension, CommandBase::Arguments arguments)
    {
        try
        {
            return ResultOf(QDXStrongModule::RunCommand("Shapes", extension, arguments));
        }
        catch (const std::exception& error)
        {
            return L"failed: " + Wide(error.what());
        }
    }

    /// A rectangle with the scale set in an options object; the perimeter comes back in it.
    std::wstring RectangleWithOptions(double width, double height, double scale)
    {
        // The companion is built from a rectangle command and must run before its return value,
        // the options object, can be fetched.
        CommandOptionsConstructor companion(_module->ConstructCommand("rectangle"));
        companion.Run(nullptr);
        // One options object serves three steps: the scale is written into it, the call receives
        // it, and the perimeter is read back from it.
        const std::shared_ptr<WeakValue> options = companion.GetWeakReturnValue();
        StrongTypeBase::SetPropertyValue(options->GetData(), options->GetRootName(), "scale",
                                         CreateWeakValue(scale));
        // The options object follows height directly, although the signature has an optional unit
        // between them. Optional arguments may thus be left out in front of the options.
        const std::wstring area =
            Call("rectangle", {CreateWeakValue(width), CreateWeakValue(height), options});
        // The perimeter is read after the call because the command fills it in as an output. For 2
        // by 3 at scale 2 the sides are 4 and 6, which agrees with the expected area 24 and
        // perimeter 20.
        return area + L", perimeter " +
               ResultOf(
                   StrongTypeBase::GetPropertyValue(options->GetData(), options->GetRootName(), "perimeter"));
    }

    // The concatenation fixes the order of the text, but C++ leaves open in which order the
    // operands are evaluated. No call here may therefore rely on the effect of another one.
    std::wstring Results()
    {
        return Call("rectangle", {CreateWeakValue(2.0), CreateWeakValue(3.0)}) + L"; " +
               Call("rectangle", {CreateWeakValue(2.0), CreateWeakValue(3.0), CreateWeakValue(1)}) + L"; " +
               RectangleWithOptions(2.0, 3.0, 2.0) + L"; " + Call("circle", {CreateWeakValue(1.0)}) + L"; " +
               Call("circle", {CreateWeakValue(0.0)}) + L"; " +
               Call("describe", {CreateWeakValue(std::wstring(L"box"))}) + L"; " +
               Call("describe", {CreateWeakValue(std::wstring(L"box")), CreateWeakValue(3)}) + L"; " +
               Call("describe", {CreateWeakValue(2.0), CreateWeakValue(3)});
    }

private:
    // Must stay declared before _module: members are constructed in this order and destroyed in
    // reverse, so the module lives entirely within the recording application's lifetime.
    QDXTesting::RecordingApplicationScope _application;
    std::shared_ptr<QDXStrongModule> _module;
};

struct Percent
{
    int value = 0;
};

// A strong type that no StrongTypeOf specialisation names, so registrations must name it.
class PercentType final : public StrongTypeSingleton<PercentType, Percent>
{
public:
    // Leaves the word "primitive" out of the summary and goes with the object form of the exported
    // accessors.
    static constexpr bool IsESPrimitiveType = false;
    static constexpr const char* ClassWord = "Percent";

private:
    // The base creates and keeps the single instance, but the constructor and _instance are
    // private to this class.
    friend StrongTypeSingleton<PercentType, Percent>;
    PercentType() : StrongTypeSingleton("TestPercent", L"A share of a hundred.") {}
    // An undefined script value counts as a valid Percent of 0, since the method reports success
    // after resetting the output.
    bool GetFromUndefinedImpl(Percent& value) const override
    {
        value = Percent();
        return true;
    }
    static std::shared_ptr<PercentType> _instance;
};
// A static member declared in the class still needs this one definition. It starts out null.
std::shared_ptr<PercentType> PercentType::_instance;

// One member serves as both the parameter and the return value, so a single stored Percent is
// enough to examine the exported accessors.
class Discount : public CommandBase
{
public:
    Discount()
    {
        RegisterCommandInfo("discount", L"Takes a share off.");
        // PercentType has to be named in front of the member, because deduction from Percent alone
        // finds no strong type.
        RegisterMember<PercentType, &Discount::_share>("share", L"The share.", InOut, Optional);
        RegisterReturnMember<PercentType, &Discount::_share>(L"The share taken.");
    }

    Percent _share;

private:
    void RunImpl() override {}
    std::uint64_t SizeOfImpl() const override { return sizeof(Discount); }
};

TEST(ShortRegistration, AnExplicitStrongTypeTakesTheObjectFormWhoseAccessorsCheckTheirHolder)
{
    // The holder is a shared_ptr to the base class because the exported getter takes the address
    // of exactly such a pointer.
    std::shared_ptr<CommandBase> holder = std::make_shared<Discount>();
    static_cast<Discount&>(*holder)._share.value = 15;
    EXPECT_EQ(SummaryOf(*holder),
              L"discount: Takes a share off.\n"
              L"share TestPercent TestPercent TestPercent optional in out getter setter []\n"
              L"returns TestPercent getter\n");

    using ObjectGetter = PropertyAccessors<Percent>::ObjectGetter;
    // The record keeps the accessor as a general function pointer. It must be cast back to its
    // real type before the call, as calling through another function type is undefined behaviour.
    const ObjectGetter getter = reinterpret_cast<ObjectGetter>(
        holder->GetReflectionInfo().GetProperties().Begin()->second.GetGetterFunctionPointer());
    // The object form returns a pointer to a copy that the caller owns, so unique_ptr takes it
    // over.
    const std::unique_ptr<Percent> copy(getter(&holder));
    EXPECT_EQ(copy->value, 15);
    std::shared_ptr<CommandBase> other = std::make_shared<ShapesShortForm::Circle>();
    // A Circle is no Discount, so the getter has to throw before it touches a member. The delete
    // matters only if it returns instead, when it keeps the failing test from leaking.
    EXPECT_EQ(MessageOf<std::runtime_error>([&] { delete getter(&other); }),
              "A property accessor was called without a command of its class.");
}

// Kept word for word as in the README's "How to write a command".
class AddCommand : public CommandBase
{
public:
    AddCommand()
    {
        RegisterCommandInfo("add", L"Adds two integers and returns their sum.");
        RegisterMember<&AddCommand::_a>("a", L"The first addend.", In, Required);
        RegisterMember<&AddCommand::_b>("b", L"The second addend.", In, Required);
        RegisterReturnMember<&AddCommand::_sum>(L"The sum of both addends.");
        RegisterArgList(ArgumentList{"a", "b"}, nullptr); // Sample.add(2, 3)
    }

private:
    void RunImpl() override { _sum = _a + _b; }
    std::uint64_t SizeOfImpl() const override { return sizeof(AddCommand); }

    int _a = 0;
    int _b = 0;
    int _sum = 0;
};

TEST(ShortRegistration, TheReadmeCommandRuns)
{
    AddCommand command;
    // Arguments are matched by position to the names in the registered list, so 2 goes to _a and 3
    // to _b. This must happen before Run, which adds them.
    command.InitializeFrom({CreateWeakValue(2), CreateWeakValue(3)});
    command.Run(nullptr);
    int sum = 0;
    // ASSERT ends the test here if the return value is not an int, since sum would then say
    // nothing.
    ASSERT_TRUE(IntType::Get(*command.GetWeakReturnValue(), sum));
    EXPECT_EQ(sum, 5);
}

TEST(ShortRegistration, AHostSeesTheSameCommandsAsInTheLongForm)
{
    // The transcript is a temporary that dies at the end of the statement, so two modules that
    // share the name Shapes are not alive at the same time.
    const std::wstring longForm = ShapesTranscript(&ShapesLongForm::CreateShapesModule).Announcements();
    const std::wstring shortForm = ShapesTranscript(&ShapesShortForm::CreateShapesModule).Announcements();
    EXPECT_EQ(shortForm, longForm);
    EXPECT_EQ(ShapesTranscript(&ShapesDefinedForm::CreateShapesModule).Announcements(), longForm);
}

TEST(ShortRegistration, CallsGiveTheSameResultsAsInTheLongForm)
{
    // In call order: 2 by 3 gives 6, the same with unit 1 gives 600, then comes the scaled
    // rectangle, two circles and three descriptions. The last call passes a number as the name,
    // which fits no signature, and its message ends in a line break.
    const std::wstring expected =
        L"6; 600; 24, perimeter 20; 3; failed: The radius must be positive.; 'box'; "
        L"'box box box'; failed: The arguments passed in for describe do not match "
        L"any of the available signatures\n";
    EXPECT_EQ(ShapesTranscript(&ShapesLongForm::CreateShapesModule).Results(), expected);
    EXPECT_EQ(ShapesTranscript(&ShapesShortForm::CreateShapesModule).Results(), expected);
    EXPECT_EQ(ShapesTranscript(&ShapesDefinedForm::CreateShapesModule).Results(), expected);
}

TEST(ShortRegistration, TypesAndExportedAccessorsAreDeducedFromTheMembers)
{
    // Direction and requirement come from the registration, while type names, the primitive mark
    // and the accessors follow from the member's type. An output such as perimeter still exports a
    // setter.
    EXPECT_EQ(SummaryOf(ShapesShortForm::Rectangle()),
              L"rectangle: The area of a rectangle.\n"
              L"height double double double required in primitive getter setter []\n"
              L"perimeter double double double optional out primitive getter setter []\n"
              L"scale double double double optional in primitive getter setter []\n"
              L"unit int int int optional in primitive getter setter []\n"
              L"width double double double required in primitive getter setter []\n"
              L"returns double primitive getter\n"
              L"(double width, double height, [int unit], [options])\n");
    // A nullable type shows two different names: Nullableint as type and root name, and {int or
    // null} for documentation. The signature line uses the latter.
    EXPECT_EQ(SummaryOf(ShapesShortForm::Describe()),
              L"describe: Names a shape.\n"
              L"count Nullableint Nullableint {int or null} optional in getter setter []\n"
              L"name WString WString WString required in getter setter [Any text; it is repeated.]\n"
              L"returns WString getter\n"
              L"(WString name, [{int or null} count], [options])\n");
    // A struct's definition deduces the same.
    EXPECT_EQ(SummaryOf(DefinedCommand<ShapesDefinedForm::Rectangle>()),
              SummaryOf(ShapesShortForm::Rectangle()));
    EXPECT_EQ(SummaryOf(DefinedCommand<ShapesDefinedForm::Describe>()),
              SummaryOf(ShapesShortForm::Describe()));
}

} // namespace
