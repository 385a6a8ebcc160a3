// StrongTypeOptionsPropertyImplTest.cpp - Command properties read and written through an options object.
#include "Commands/StrongTypeOptionsPropertyImpl_QDX.h"

#include "BoxCommand.h"
#include "CommandsTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace
{

using QDXCommandsNamespace::StrongTypeOptionsPropertyImpl;
using QDXCommandsNamespace::StrongTypePropertyBase;
using QDXTesting::BoxCommand;
using QDXTesting::MessageOf;

using Holder = std::shared_ptr<CommandBase>;

// Every command property hands out its options property, whatever its type.
StrongTypePropertyBase OptionsPropertyOf(CommandBase& command, const std::string& name)
{
    // The result of Find is dereferenced without a check, so the name must be that of a registered
    // property.
    PropertyBase property = command.GetReflectionInfo().GetProperties().Find(name)->second;
    return property.CreateStrongTypeProperty();
}

TEST(StrongTypeOptionsPropertyImpl, EveryCommandPropertyHandsOutOne)
{
    BoxCommand box;
    for (const char* name : {"width", "depth", "count", "volume", "label"})
    {
        // The options property takes over the name and description only. Its type name stays empty
        // and its accessor pointers null, because values travel through the holder and not through
        // exported functions.
        const StrongTypePropertyBase property = OptionsPropertyOf(box, name);
        const PropertyBase& source = box.GetReflectionInfo().GetProperties().Find(name)->second;
        EXPECT_EQ(property.GetName(), name);
        EXPECT_EQ(property.GetDescription(), source.GetDescription()) << "for " << name;
        EXPECT_EQ(property.GetTypeName(), "") << "for " << name;
        EXPECT_EQ(property.GetGetterFunctionPointer(), nullptr) << "for " << name;
        EXPECT_EQ(property.GetSetterFunctionPointer(), nullptr) << "for " << name;
    }
}

TEST(StrongTypeOptionsPropertyImpl, SetsAndReadsTheHeldCommandsProperty)
{
    const auto box = std::make_shared<BoxCommand>();
    // The property receives an untyped pointer and expects a shared_ptr<CommandBase> behind it.
    // Passing the address of box, a shared_ptr<BoxCommand>, would compile but point to the wrong
    // type.
    Holder holder = box;
    const StrongTypePropertyBase depth = OptionsPropertyOf(*box, "depth");

    // Writing through the holder changes the same object that box points to, so the member can be
    // checked directly.
    depth.SetFrom(&holder, QDXTesting::Int(7));
    EXPECT_EQ(box->depth, 7);
    std::shared_ptr<WeakValue> value;
    depth.GetInto(&holder, value);
    ASSERT_TRUE(value);
    EXPECT_EQ(value->GetRootName(), "int");
    // The raw data may be read as an int only because the root name checked just above is "int".
    EXPECT_EQ(*static_cast<const int*>(value->GetData()), 7);
}

TEST(StrongTypeOptionsPropertyImpl, AValueOfTheWrongTypeLeavesTheCommandAlone)
{
    const auto box = std::make_shared<BoxCommand>();
    Holder holder = box;
    // Starting from 5 and not from a default shows that the failed conversion wrote nothing at
    // all.
    box->depth = 5;
    EXPECT_EQ(MessageOf<std::invalid_argument>(
                  [&] { OptionsPropertyOf(*box, "depth").SetFrom(&holder, QDXTesting::Text(L"deep")); }),
              "Failed to set property depth from variable of type WString");
    EXPECT_EQ(box->depth, 5);
}

TEST(StrongTypeOptionsPropertyImpl, WithoutACommandNothingIsReadOrWritten)
{
    BoxCommand box;
    const StrongTypePropertyBase width = OptionsPropertyOf(box, "width");
    Holder empty;
    // Covers both ways of having no command: no holder at all, and a holder that is empty.
    for (void* object : {static_cast<void*>(nullptr), static_cast<void*>(&empty)})
    {
        EXPECT_EQ(MessageOf<std::runtime_error>([&] { width.SetFrom(object, QDXTesting::Double(1.0)); }),
                  "Attempted to set property on NULL CommandBase pointer");
        // Writing without a command throws, but reading returns quietly and leaves the output as
        // it was. Comparing shared_ptrs compares addresses, so the check proves that value was not
        // replaced, even by an equal one.
        const std::shared_ptr<WeakValue> kept = QDXTesting::Int(3);
        std::shared_ptr<WeakValue> value = kept;
        width.GetInto(object, value);
        EXPECT_EQ(value, kept);
    }
}

TEST(StrongTypeOptionsPropertyImpl, NamesAreChecked)
{
    // The hyphen in "scale-by" is among the refused characters, and the error is raised by the
    // constructor.
    EXPECT_EQ(MessageOf<std::invalid_argument>([] { StrongTypeOptionsPropertyImpl("scale-by", L""); }),
              "You attempted to register the following strong type property - \"scale-by\" \n"
              "The name of a strong type property should not have any spaces or any of the following special "
              "characters:  ~`!@#$%^&*()-+=[{]};:'\",<.>/?\n");
}

} // namespace
