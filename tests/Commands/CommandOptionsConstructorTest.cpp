// CommandOptionsConstructorTest.cpp - The companion command that makes options objects, and their round trip.
#include "CommandOptionsConstructor_QDX.h"
#include "CommandOptionsType_QDX.h"
#include "IDocumentationFormatter_QDX.h"

#include "BoxCommand.h"
#include "CommandsTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

using QDXCommandsNamespace::CommandOptionsType;
using QDXCommandsNamespace::StrongTypeBase;
using QDXTesting::Arguments;
using QDXTesting::BoxCommand;
using QDXTesting::MessageOf;

using CommandOptionsConstructorTest = QDXTesting::ProcessStateTest;

// What the script binding does for createOptions: run the companion without arguments, read its value.
std::shared_ptr<WeakValue> CreateOptions(const std::shared_ptr<CommandBase>& target)
{
    // InitializeFrom takes an empty argument list because the companion's one signature has no
    // parameters, and it comes before Run, as in any command call. The companion is a local that
    // dies on return, so the value handed back has to keep the target command alive by itself.
    CommandOptionsConstructor companion(target);
    companion.InitializeFrom({});
    companion.Run(nullptr);
    return companion.GetWeakReturnValue();
}

// The command that an options value holds.
BoxCommand& HeldBox(const WeakValue& options)
{
    // The cast below is unchecked, so pass in options that were made from a BoxCommand. The local
    // pointer is gone when the function returns; the reference stays usable because the options
    // value still shares ownership, so keep that value alive while using the result.
    std::shared_ptr<CommandBase> held;
    EXPECT_TRUE(Extract(options, held));
    return *static_cast<BoxCommand*>(held.get());
}

// The suite name differs from the fixture alias above because GoogleTest does not let TEST and
// TEST_F share one suite name. Tests that run a command use the fixture; this one just inspects
// metadata.
TEST(CommandOptionsConstructor, TheCompanionOfBoxIsBoxOptions)
{
    // The expected texts derive from the wrapped command's own name: box gives boxOptions as the
    // name and "box command" in the description.
    const CommandOptionsConstructor companion(std::make_shared<BoxCommand>());
    const ReflectionInfo& info = companion.GetReflectionInfo();

    EXPECT_EQ(companion.GetName(), "boxOptions");
    EXPECT_EQ(info.GetDescription(), L"Constructs options object for box command.");
    EXPECT_EQ(info.GetDetailedDescription(IDocumentationFormatter()), L"");
    EXPECT_TRUE(companion.IsAConstructor());
    EXPECT_EQ(companion.SizeOf(), sizeof(CommandOptionsConstructor));
    EXPECT_EQ(info.GetProperties().GetSize(), 0);

    // ASSERT rather than EXPECT, since the next lines dereference the first argument list and need
    // at least one signature to exist.
    ASSERT_EQ(info.GetNumberOfSignatures(), 1);
    EXPECT_EQ(info.BeginArgLists()->GetSize(), 0);
    EXPECT_EQ(info.BeginArgLists()->GetConversionFunction(), nullptr);

    ASSERT_TRUE(info.ReturnValueSpecified());
    // GetValue fills this object through its parameter and reports success in its result, so the
    // checks below mean something only after that assertion has passed.
    PropertyBase returned;
    ASSERT_TRUE(info.GetReturnValueProperty().GetValue(returned));
    EXPECT_EQ(returned.GetName(), "returnValue");
    EXPECT_EQ(returned.GetTypeName(), "CommandOptions");
    EXPECT_EQ(returned.GetDescription(), L"The options object that was created.");
    EXPECT_EQ(returned.GetDetailedDescription(), L"");
    EXPECT_TRUE(returned.IsOutOrInOut());
    EXPECT_FALSE(returned.IsInOrInOut());
    EXPECT_FALSE(returned.IsOptional());
    EXPECT_FALSE(returned.IsESPrimitive());
    // The property holds the accessors that work on a shared_ptr holder, not the raw-pointer pair.
    // The two functions have different signatures, so each is cast to the common function pointer
    // type for the comparison.
    EXPECT_EQ(returned.GetGetterFunctionPointer(),
              reinterpret_cast<QDXFunctionPointer>(&CommandOptionsConstructor::GetReturnValueStaticES));
    EXPECT_EQ(returned.GetSetterFunctionPointer(),
              reinterpret_cast<QDXFunctionPointer>(&CommandOptionsConstructor::SetReturnValueStaticES));
}

TEST_F(CommandOptionsConstructorTest, RunningTheCompanionYieldsTheFreshCommandAsOptionsObject)
{
    // The target is kept in a variable so that the test can compare pointers: the options object
    // must hold this very command, not a copy of it.
    const auto target = std::make_shared<BoxCommand>();
    const std::shared_ptr<WeakValue> options = CreateOptions(target);

    ASSERT_TRUE(options);
    EXPECT_EQ(options->GetRootName(), "CommandOptions");
    EXPECT_TRUE(options->OwnsData());
    std::shared_ptr<CommandBase> held;
    ASSERT_TRUE(CommandOptionsType::Get(*options, held));
    EXPECT_EQ(held, target);
    EXPECT_EQ(target->runs, 0) << "only the companion runs";
}

TEST(CommandOptionsConstructor, WithoutACommandNothingIsBuilt)
{
    const std::string message = "NULL Command passed into CommandOptionsConstructor constructor.";
    EXPECT_EQ(
        MessageOf<std::invalid_argument>([] { CommandOptionsConstructor{std::shared_ptr<CommandBase>()}; }),
        message);
    // The factory takes no command, so it ends in the same exception as the explicit null above.
    // The delete would release the object if the call returned one.
    EXPECT_EQ(
        MessageOf<std::invalid_argument>([] { delete CommandOptionsConstructor::CreateCommandObject(); }),
        message);
}

TEST(CommandOptionsConstructor, AccessorsReadAndWriteTheWrappedCommand)
{
    // Two distinct commands let each read show which write took effect; with a single one, a
    // setter that did nothing would go unnoticed.
    const auto first = std::make_shared<BoxCommand>();
    const auto second = std::make_shared<BoxCommand>();
    CommandOptionsConstructor companion(first);
    EXPECT_EQ(companion.GetReturnValue(), first);
    EXPECT_EQ(CommandOptionsConstructor::GetReturnValueStatic(&companion), first);

    CommandOptionsConstructor::SetReturnValueStatic(&companion, second);
    EXPECT_EQ(companion.GetReturnValue(), second);

    // The companion lives on the stack, so the holder gets a deleter that does nothing; the
    // default one would call delete on a local object.
    std::shared_ptr<CommandBase> holder(&companion, [](CommandBase*) {});
    CommandOptionsConstructor::SetReturnValueStaticES(&holder, first);
    EXPECT_EQ(companion.GetReturnValue(), first);
    // This getter returns a newly allocated shared_ptr that the caller must free, hence the
    // unique_ptr around it.
    const std::unique_ptr<std::shared_ptr<CommandBase>> copy(
        CommandOptionsConstructor::GetReturnValueStaticES(&holder));
    ASSERT_TRUE(copy);
    EXPECT_EQ(*copy, first);
}

TEST(CommandOptionsConstructor, AccessorsRejectMissingCommandsAndOtherClasses)
{
    BoxCommand box;
    const auto value = std::make_shared<BoxCommand>();
    std::shared_ptr<CommandBase> boxHolder(&box, [](CommandBase*) {});
    std::shared_ptr<CommandBase> emptyHolder;
    struct Case
    {
        const char* label;
        // The lambdas capture the locals above by reference, which works because they are all
        // called before this test returns.
        std::function<void()> call;
        // Selects the exception type to expect: std::runtime_error when true,
        // std::invalid_argument when false.
        bool scriptBinding;
        std::string message;
    };
    // A null holder and a holder with nothing in it give the same "null command pointer" text,
    // while a BoxCommand in place of the companion gives the "invalid command type" one. The text
    // also tells get from set.
    const std::vector<Case> cases = {
        {"get null", [] { CommandOptionsConstructor::GetReturnValueStatic(nullptr); }, false,
         "null command pointer in get static method"},
        {"get other class", [&] { CommandOptionsConstructor::GetReturnValueStatic(&box); }, false,
         "invalid command type pointer in get static method"},
        {"set null", [&] { CommandOptionsConstructor::SetReturnValueStatic(nullptr, value); }, false,
         "null command pointer in set static method"},
        {"set other class", [&] { CommandOptionsConstructor::SetReturnValueStatic(&box, value); }, false,
         "invalid command type pointer in set static method"},
        {"get null holder", [] { delete CommandOptionsConstructor::GetReturnValueStaticES(nullptr); }, true,
         "null command pointer in get static method"},
        {"get empty holder", [&] { delete CommandOptionsConstructor::GetReturnValueStaticES(&emptyHolder); },
         true, "null command pointer in get static method"},
        {"get holder of other class",
         [&] { delete CommandOptionsConstructor::GetReturnValueStaticES(&boxHolder); }, true,
         "invalid command type pointer in get static method"},
        {"set null holder", [&] { CommandOptionsConstructor::SetReturnValueStaticES(nullptr, value); }, true,
         "null command pointer in set static method"},
        {"set empty holder", [&] { CommandOptionsConstructor::SetReturnValueStaticES(&emptyHolder, value); },
         true, "null command pointer in set static method"},
        {"set holder of other class",
         [&] { CommandOptionsConstructor::SetReturnValueStaticES(&boxHolder, value); }, true,
         "invalid command type pointer in set static method"},
    };
    for (const Case& c : cases)
    {
        // The exported pair reports to the script binding as std::runtime_error, with the same text.
        const std::string message = c.scriptBinding ? MessageOf<std::runtime_error>(c.call)
                                                    : MessageOf<std::invalid_argument>(c.call);
        EXPECT_EQ(message, c.message) << "for " << c.label;
    }
}

// Options object in, the call, output values back in the options object, as the script sees it.
TEST_F(CommandOptionsConstructorTest, AnOptionsObjectCarriesValuesIntoACallAndResultsBack)
{
    const std::shared_ptr<WeakValue> options = CreateOptions(std::make_shared<BoxCommand>());
    // A raw pointer into the options value, valid while options lives. The property calls take it
    // along with the type name, which tells them how to interpret it.
    void* const object = options->GetData();
    StrongTypeBase::SetPropertyValue(object, "CommandOptions", "width", QDXTesting::Double(2.5));
    StrongTypeBase::SetPropertyValue(object, "CommandOptions", "depth", QDXTesting::Int(3));

    BoxCommand call;
    // The required count comes first and the options object last. The call is a separate
    // BoxCommand, so width and depth reach it by being copied out of the command inside options.
    Arguments arguments = {QDXTesting::Int(4), options};
    call.InitializeFrom(arguments);
    EXPECT_EQ(call.width, 2.5);
    EXPECT_EQ(call.depth, 3);
    EXPECT_EQ(call.count, 4);
    call.Run(nullptr);
    // Has to follow Run, because it copies the values the call holds at that moment.
    call.GetReflectionInfo().CopyOutAndInOutValuesInto(arguments);

    ASSERT_EQ(arguments.size(), 2u);
    EXPECT_EQ(arguments[1], options);
    // Refers to the command inside options, not to a snapshot, so the checks after the second call
    // see its new values through the same reference.
    const BoxCommand& held = HeldBox(*options);
    // 2.5 * 3 * 4 = 30 from width, depth and count; the run also raises width by one, from 2.5 to
    // 3.5.
    EXPECT_EQ(held.volume, 30.0) << "output";
    EXPECT_EQ(held.width, 3.5) << "input/output";
    EXPECT_EQ(held.depth, 3) << "input, as set";
    EXPECT_EQ(held.count, 1) << "required input, never the options object's";
    EXPECT_EQ(held.runs, 0);

    double volume = 0.0;
    const std::shared_ptr<WeakValue> read =
        StrongTypeBase::GetPropertyValue(object, "CommandOptions", "volume");
    ASSERT_TRUE(read);
    ASSERT_TRUE(Extract(*read, volume));
    EXPECT_EQ(volume, 30.0);

    // The same object serves a second call, which copies its results in again.
    BoxCommand again;
    // Width was written back as 3.5 and depth is still 3, so with a count of 1 the volume becomes
    // 3.5 * 3 * 1 = 10.5 and width moves on to 4.5.
    Arguments secondArguments = {QDXTesting::Int(1), options};
    again.InitializeFrom(secondArguments);
    EXPECT_EQ(again.width, 3.5);
    again.Run(nullptr);
    again.GetReflectionInfo().CopyOutAndInOutValuesInto(secondArguments);
    EXPECT_EQ(held.volume, 10.5);
    EXPECT_EQ(held.width, 4.5);
}

} // namespace
