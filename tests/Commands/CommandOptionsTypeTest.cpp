// CommandOptionsTypeTest.cpp - The strong type of options objects and the properties it takes from commands.
#include "CommandOptionsType_QDX.h"

#include "BoxCommand.h"
#include "CommandsTestSupport.h"
#include "RecordedFunction.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

using QDXCommandsNamespace::CommandOptionsType;
using QDXCommandsNamespace::IPropertyRegisterHelper;
using QDXCommandsNamespace::StrongTypeBase;
using QDXCommandsNamespace::StrongTypePropertyBase;
using QDXTesting::BoxCommand;
using QDXTesting::MessageOf;
using QDXTesting::Recorded;

using Holder = std::shared_ptr<CommandBase>;

// Collects the names handed over by RegisterPropertiesWith in call order, so a test can check
// their order as well as which ones arrive.
class RecordingRegistrar : public IPropertyRegisterHelper
{
public:
    void RegisterPropertyName(const std::string& name) const override { names.push_back(name); }
    // Mutable because the overridden method is const and still has to append.
    mutable std::vector<std::string> names;
};

// A value of the options type and the box it holds, kept alive by the fixture.
class CommandOptionsTypeTest : public ::testing::Test
{
protected:
    // The three members build on one another and are initialised in the order of declaration, so
    // box must stay before holder and holder before options.
    std::shared_ptr<BoxCommand> box = std::make_shared<BoxCommand>();
    // Shares ownership with box through the base type, so the command has at least two owners in
    // every fixture test.
    Holder holder = box;
    std::shared_ptr<WeakValue> options = CommandOptionsType::CreateWeakValue(holder);
};

TEST(CommandOptionsType, StatesItsConstants)
{
    const CommandOptionsType& type = CommandOptionsType::GetInstance();
    // Addresses are compared, not contents: GetInstance, the lookup by name and the overload
    // taking a holder must all lead to the same object.
    EXPECT_EQ(&CommandOptionsType::GetInstance(), &type);
    EXPECT_EQ(StrongTypeBase::GetInstanceFromName("CommandOptions"), &type);
    EXPECT_EQ(CommandOptionsType::GetName(), "CommandOptions");
    EXPECT_EQ(type.GetDocName(false), "CommandOptions");
    EXPECT_EQ(type.GetRootName(), "CommandOptions");
    EXPECT_EQ(type.GetDescription(), L"temporary description");
    // The size is that of the shared pointer that holds the command, not of the command itself.
    EXPECT_EQ(type.SizeOf(), sizeof(Holder));
    EXPECT_FALSE(type.IsESPrimitive());
    EXPECT_FALSE(type.IsBoundByES());
    EXPECT_EQ(type.GetMethodManager().GetSize(), 0);
    EXPECT_EQ(CommandOptionsType::GetNullPointer(), nullptr);
    EXPECT_EQ(&GetInstance(Holder()), &type);
}

TEST(CommandOptionsType, CannotBeMadeFromUndefined)
{
    EXPECT_FALSE(CommandOptionsType::CanGetFromUndefined());
    EXPECT_EQ(CommandOptionsType::GetInstance().GetInitializeFromUndefinedFunctionInterface(), nullptr);
    Holder out;
    // A null weak value must make Extract return false, not succeed with an empty holder.
    EXPECT_FALSE(CommandOptionsType::Extract(*WeakValue::CreateNullWeakValue(), out));
    EXPECT_EQ(MessageOf<std::runtime_error>([] { CommandOptionsType::GetFromUndefinedPrimitive(); }),
              "Called GetFromUndefined without checking CanGet");
    // The call is expected to throw before delete runs; delete only frees the result should the
    // call return after all.
    EXPECT_EQ(
        MessageOf<std::runtime_error>([] { delete CommandOptionsType::GetFromUndefinedNonPrimitive(); }),
        "Called GetFromUndefined without checking CanGet");
}

TEST(CommandOptionsType, RecordsHoldTheFunctionsForValuesByPointer)
{
    const CommandOptionsType& type = CommandOptionsType::GetInstance();
    const IsNullFunctionInterface* isNull = type.GetIsNullFunctionInterface();
    ASSERT_NE(isNull, nullptr);
    const Holder holder = std::make_shared<BoxCommand>();
    // The template argument must match the signature of the recorded function exactly, because the
    // call is made through that type. Holders are passed here by const reference.
    EXPECT_FALSE(Recorded<bool (*)(const Holder&)>(isNull->GetIsNullFunctionPointer())(holder));
    const StrongTypeFunctionsInterface* functions = type.GetStrongTypeFunctionsInterface();
    ASSERT_NE(functions, nullptr);
    // The dump function returns a heap string that the caller has to free, hence the unique_ptr.
    const std::unique_ptr<std::wstring> dump(
        Recorded<std::wstring* (*)(const Holder&)>(functions->GetDumpFunctionPointer())(holder));
    EXPECT_EQ(*dump, L"CommandOptions:\n");
    ASSERT_NE(functions->GetDestructorFunctionPointer(), nullptr);
    // The heap copy raises the use count from 1 to 2, and the destructor function must bring it
    // back to 1. The count has to be read before the vector below takes another copy.
    Recorded<void (*)(Holder*)>(functions->GetDestructorFunctionPointer())(new Holder(holder));
    EXPECT_EQ(holder.use_count(), 1) << "the heap holder was deleted";
    std::vector<Holder> holders{Holder(), holder};
    const auto element = type.GetGetNonPrimitiveElementFromSTDVectorFunction();
    ASSERT_NE(element, nullptr);
    // The element function returns a new holder owned by the caller. The temporary unique_ptr
    // lives until the comparison is done, then frees it.
    EXPECT_EQ(*std::unique_ptr<Holder>(element(&holders, 1)), holder);
    EXPECT_EQ(type.GetNullableMethodsInterface(), nullptr);
    EXPECT_EQ(type.GetVectorMethodsInterface(), nullptr);
}

TEST_F(CommandOptionsTypeTest, ValuesHoldTheCommandAndAreNeverNull)
{
    EXPECT_EQ(options->GetRootName(), "CommandOptions");
    EXPECT_TRUE(options->OwnsData());
    Holder out;
    ASSERT_TRUE(Extract(*options, out));
    EXPECT_EQ(out, holder);
    Holder viaGet;
    ASSERT_TRUE(CommandOptionsType::Get(*options, viaGet));
    EXPECT_EQ(viaGet, holder);
    EXPECT_EQ(CreateWeakValue(holder)->GetRootName(), "CommandOptions");

    EXPECT_FALSE(CommandOptionsType::IsNullNonPrimitive(holder));
    // Even a holder without a command counts as not null. Its emptiness is reported only when
    // properties are asked for, as AnEmptyHolderIsRejected checks.
    EXPECT_FALSE(CommandOptionsType::IsNullNonPrimitive(Holder()));
    const std::unique_ptr<std::wstring> dump(CommandOptionsType::DumpESNonPrimitive(holder));
    EXPECT_EQ(*dump, L"CommandOptions:\n");
    // The fixture already owns the command several times, so the count is compared with this
    // starting value and not with 1.
    const long holders = holder.use_count();
    CommandOptionsType::DestructorFunction(new Holder(holder));
    EXPECT_EQ(holder.use_count(), holders) << "the heap holder was deleted";
    // A null pointer must be accepted; the test passes this step simply by returning from the
    // call.
    CommandOptionsType::DestructorFunction(nullptr);
}

TEST_F(CommandOptionsTypeTest, ElementFunctionCopiesTheHolderAtTheIndex)
{
    // The two elements differ, so reading index 0 instead of 1 would show up as an empty holder.
    std::vector<Holder> holders = {Holder(), holder};
    const std::unique_ptr<Holder> copy(CommandOptionsType::GetNonPrimitiveElementFromSTDVector(&holders, 1));
    ASSERT_TRUE(copy);
    EXPECT_EQ(*copy, holder);

    EXPECT_EQ(MessageOf<std::runtime_error>(
                  [] { CommandOptionsType::GetNonPrimitiveElementFromSTDVector(nullptr, 0); }),
              "NULL pointer in GetNonPrimitiveElementFromSTDVector");
    // Out of range is reported with the vector's own text.
    for (int index : {2, -1})
    {
        // The wording of std::out_of_range depends on the standard library, so the expected text
        // is taken from the same failing access instead of being written out.
        std::string rangeText;
        try
        {
            holders.at(static_cast<std::size_t>(index));
        }
        catch (const std::out_of_range& error)
        {
            rangeText = error.what();
        }
        // std::out_of_range is a logic_error, not a runtime_error, so the element function has to
        // change the exception type while keeping its text.
        EXPECT_EQ(MessageOf<std::runtime_error>(
                      [&]
                      { delete CommandOptionsType::GetNonPrimitiveElementFromSTDVector(&holders, index); }),
                  rangeText)
            << "for index " << index;
    }
}

TEST_F(CommandOptionsTypeTest, PropertiesAreTheOptionalOnesOfTheHeldCommandInNameOrder)
{
    const CommandOptionsType& type = CommandOptionsType::GetInstance();
    // Both vectors start with an old entry to prove that the call replaces their contents;
    // appending would give four entries instead of three.
    std::vector<std::string> names = {"stale"};
    std::vector<std::wstring> descriptions = {L"stale"};
    type.GetPropertyNamesAndDescription(options, names, descriptions);
    EXPECT_EQ(names, (std::vector<std::string>{"depth", "volume", "width"}));
    // Descriptions run parallel to the names: index 0 pairs "depth" with "Depth of the box".
    EXPECT_EQ(descriptions,
              (std::vector<std::wstring>{L"Depth of the box", L"Volume of all boxes", L"Width of the box"}));

    RecordingRegistrar registrar;
    type.RegisterPropertiesWith(registrar, options);
    EXPECT_EQ(registrar.names, (std::vector<std::string>{"depth", "volume", "width"}));
}

TEST_F(CommandOptionsTypeTest, OnlyOptionalPropertiesCanBeReached)
{
    const CommandOptionsType& type = CommandOptionsType::GetInstance();
    // This call takes the address of the holder itself, whereas the listing and registering calls
    // take the weak value.
    const StrongTypePropertyBase width = type.GetStrongTypeProperty("width", &holder);
    EXPECT_EQ(width.GetName(), "width");
    EXPECT_EQ(width.GetDescription(), L"Width of the box");
    // The property carries just its name and description; type name, getter and setter stay empty,
    // so callers must not call through those pointers.
    EXPECT_EQ(width.GetTypeName(), "");
    EXPECT_EQ(width.GetGetterFunctionPointer(), nullptr);
    EXPECT_EQ(width.GetSetterFunctionPointer(), nullptr);

    // "count" and "label" are missing from the names listed in the test above, and "Width" differs
    // from "width" only in case, so matching is case-sensitive. All of them fail with the same
    // message.
    for (const char* name : {"count", "label", "Width", "missing", ""})
    {
        EXPECT_EQ(MessageOf<std::logic_error>([&] { type.GetStrongTypeProperty(name, &holder); }),
                  "Attempting to access a non-existent property.")
            << "for " << name;
    }
}

TEST_F(CommandOptionsTypeTest, ValuesThatAreNoOptionsObjectsAreRejected)
{
    const CommandOptionsType& type = CommandOptionsType::GetInstance();
    RecordingRegistrar registrar;
    std::vector<std::string> names;
    std::vector<std::wstring> descriptions;
    // Three ways to be wrong: a value of another type, a null weak value, and a shared pointer
    // with no weak value behind it, which must be checked before it is dereferenced.
    const std::vector<std::shared_ptr<const WeakValue>> others = {
        QDXTesting::Int(1), WeakValue::CreateNullWeakValue(), std::shared_ptr<const WeakValue>()};
    for (std::size_t index = 0; index < others.size(); ++index)
    {
        const std::shared_ptr<const WeakValue>& other = others[index];
        const std::string message =
            "Unexpected Code Path: weak value passed in is not of CommandOptions type";
        EXPECT_EQ(MessageOf<std::logic_error>([&] { type.RegisterPropertiesWith(registrar, other); }),
                  message)
            << "for value " << index;
        EXPECT_EQ(MessageOf<std::logic_error>(
                      [&] { type.GetPropertyNamesAndDescription(other, names, descriptions); }),
                  message)
            << "for value " << index;
    }
    // The type check has to come before the first registration, so a rejected value leaves nothing
    // behind in the registrar.
    EXPECT_TRUE(registrar.names.empty());
}

// An options object around no command: nothing is read through it.
TEST(CommandOptionsType, AnEmptyHolderIsRejected)
{
    const CommandOptionsType& type = CommandOptionsType::GetInstance();
    Holder empty;
    // The type is right here but the holder is empty, whereas nullOptions below has the right type
    // name and no holder at all. Both pass the type check and must be stopped by a later one.
    const std::shared_ptr<const WeakValue> emptyOptions = CommandOptionsType::CreateWeakValue(empty);
    void* noData = nullptr;
    const std::shared_ptr<const WeakValue> nullOptions =
        std::make_shared<WeakValue>(noData, "CommandOptions", false);
    RecordingRegistrar registrar;
    std::vector<std::string> names;
    std::vector<std::wstring> descriptions;
    const std::string message = "The options object holds no command.";
    // Both values are declared as the same shared pointer type because a braced list in a
    // range-for needs a single element type.
    for (const auto& value : {emptyOptions, nullOptions})
    {
        // A wrong type gives a plain logic_error, while the right type without a command gives
        // invalid_argument, so the two cases can be told apart.
        EXPECT_EQ(MessageOf<std::invalid_argument>([&] { type.RegisterPropertiesWith(registrar, value); }),
                  message);
        EXPECT_EQ(MessageOf<std::invalid_argument>(
                      [&] { type.GetPropertyNamesAndDescription(value, names, descriptions); }),
                  message);
    }
    // "width" can be reached on a real box, so the failure comes from the holder and not from the
    // name.
    EXPECT_EQ(MessageOf<std::invalid_argument>([&] { type.GetStrongTypeProperty("width", &empty); }),
              message);
    // A null pointer to the holder is treated like an empty holder, with the same exception and
    // message.
    EXPECT_EQ(MessageOf<std::invalid_argument>([&] { type.GetStrongTypeProperty("width", nullptr); }),
              message);
}

} // namespace
