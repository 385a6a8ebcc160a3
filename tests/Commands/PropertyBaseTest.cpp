// PropertyBaseTest.cpp - Property handles and their typed implementations.
#include "PropertyBase_QDX.h"

#include "CommandsTestSupport.h"
#include "FixtureCommand.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

using namespace QDXTesting;
using QDXCommandsNamespace::IntType;
using QDXCommandsNamespace::Nullable;
using QDXCommandsNamespace::NullableIntType;

void SetCount(CommandBase* command, const int& value)
{
    // The cast is unchecked, so the property must be bound to a FixtureCommand. CountProperty
    // guarantees this by taking one as its parameter.
    static_cast<FixtureCommand*>(command)->count = value;
}

int GetCount(const CommandBase* command)
{
    return static_cast<const FixtureCommand*>(command)->count;
}

// Builds an int property that reads and writes count through SetCount and GetCount. It is bound to
// the command by address, so the command must outlive the property and its copies.
Property<int, IntType> CountProperty(FixtureCommand& command, std::string name,
                                     PropertyBase::InOutType inOut = PropertyBase::In,
                                     PropertyBase::ArgRequirement requirement = PropertyBase::Required)
{
    return Property<int, IntType>(std::move(name), L"How many.", L"", inOut, requirement, &command, &SetCount,
                                  &GetCount, nullptr, nullptr, nullptr, nullptr, true);
}

// Reads the property through GetInto and unpacks the int. A failed extraction is recorded but does
// not stop the test; the result is then whatever Extract left, -1 if it wrote nothing.
int ValueOf(const PropertyBase& property)
{
    std::shared_ptr<WeakValue> value;
    property.GetInto(value);
    int result = -1;
    EXPECT_TRUE(IntType::Extract(*value, result));
    return result;
}

// The name must be one the fixture registers: the iterator from Find is dereferenced without a
// comparison with End. The reference points into the command's own record, so the command has to
// stay alive while it is used.
const PropertyBase& FixtureProperty(const FixtureCommand& command, const std::string& name)
{
    return command.GetReflectionInfo().GetProperties().Find(name)->second;
}

TEST(PropertyBase, NamesWithForbiddenCharactersAreRejected)
{
    FixtureCommand command;
    // These names are accepted: underscore, digits, backslash, pipe, a byte outside ASCII and even
    // the empty name are not in the list of forbidden characters that the message below quotes.
    for (const std::string name : {"with_underscore", "digits123", "back\\slash", "pipe|", "caf\xE9", ""})
    {
        EXPECT_EQ(CountProperty(command, name).GetName(), name);
    }
    // A hyphen, a dot and a space each make the constructor throw, and the message repeats the
    // refused name.
    for (const std::string name : {"a-b", "a.b", "a b"})
    {
        EXPECT_EQ(MessageOf<std::invalid_argument>([&] { CountProperty(command, name); }),
                  "You attempted to register the following strong command property - \"" + name +
                      "\" \nThe name of a strong command property should not have any spaces or any of the "
                      "following special characters:  ~`!@#$%^&*()-+=[{]};:'\",<.>/?\n");
    }
}

TEST(PropertyBase, CopiesShareOneImplementation)
{
    FixtureCommand command;
    PropertyBase first = CountProperty(command, "count");
    // Copying the handle does not copy the command behind it: 7 set through first arrives in
    // command.count and is read back through second.
    const PropertyBase second = first;
    EXPECT_TRUE(first.SetFrom(Int(7)));
    EXPECT_EQ(command.count, 7);
    EXPECT_EQ(ValueOf(second), 7);

    // Only the handle moves. The earlier copy stays usable and sees the 8 written through the new
    // one. This call also passes the value by reference, where the one above passed a shared
    // pointer.
    PropertyBase moved = std::move(first);
    EXPECT_TRUE(moved.SetFrom(*Int(8)));
    EXPECT_EQ(ValueOf(second), 8);
}

TEST(PropertyBase, ValuesOfTheWrongTypeAreRefusedWithoutTouchingTheCommand)
{
    FixtureCommand command;
    command.count = 3;
    PropertyBase property = CountProperty(command, "count");
    // CanBeSetFrom only asks. The int 5 would fit, but count must still be 3 afterwards.
    EXPECT_TRUE(property.CanBeSetFrom(Int(5)));
    EXPECT_EQ(command.count, 3);
    EXPECT_FALSE(property.CanBeSetFrom(Text(L"5")));
    EXPECT_FALSE(property.SetFrom(Text(L"5")));
    // A double is refused even when it is a whole number: 5.0 is not narrowed to 5. The refusal is
    // a false result, not an exception.
    EXPECT_FALSE(property.SetFrom(Double(5.0)));
    EXPECT_EQ(command.count, 3);
    // The undefined value reads as the type's value from undefined.
    EXPECT_TRUE(property.SetFrom(Undefined()));
    // For an int the value from undefined is 0, so the former 3 is overwritten and not kept.
    EXPECT_EQ(command.count, 0);

    const std::string missing = "The value for the property count is missing (an empty pointer).";
    // An empty pointer is an error of the caller and throws, unlike a value of the wrong type,
    // which gives false. Both the asking and the setting call check for it.
    EXPECT_EQ(MessageOf<std::invalid_argument>([&] { property.SetFrom(std::shared_ptr<const WeakValue>()); }),
              missing);
    EXPECT_EQ(
        MessageOf<std::invalid_argument>([&] { property.CanBeSetFrom(std::shared_ptr<const WeakValue>()); }),
        missing);
}

TEST(PropertyBase, DirectionAndRequirementQueries)
{
    struct Case
    {
        PropertyBase::InOutType inOut;
        PropertyBase::ArgRequirement requirement;
        bool inOrInOut;
        bool outOrInOut;
        bool optional;
    };
    // Each direction appears once, and InOut answers yes to both direction queries. Only the Out
    // row is optional, so the last column follows the requirement.
    const Case cases[] = {{PropertyBase::In, PropertyBase::Required, true, false, false},
                          {PropertyBase::Out, PropertyBase::Optional, false, true, true},
                          {PropertyBase::InOut, PropertyBase::Required, true, true, false}};
    FixtureCommand command;
    for (const Case& c : cases)
    {
        const PropertyBase property = CountProperty(command, "p", c.inOut, c.requirement);
        EXPECT_EQ(property.IsInOrInOut(), c.inOrInOut) << "for direction " << c.inOut;
        EXPECT_EQ(property.IsOutOrInOut(), c.outOrInOut) << "for direction " << c.inOut;
        EXPECT_EQ(property.IsOptional(), c.optional) << "for direction " << c.inOut;
    }
    // Pins the numbers behind the enumerators, as seen through CommandBase, so that reordering
    // them is noticed here.
    EXPECT_EQ(CommandBase::In, 0);
    EXPECT_EQ(CommandBase::Out, 1);
    EXPECT_EQ(CommandBase::InOut, 2);
    EXPECT_EQ(CommandBase::Required, 0);
    EXPECT_EQ(CommandBase::Optional, 1);
}

TEST(PropertyBase, TypeQueriesGoThroughTheStrongType)
{
    const FixtureCommand command;
    const PropertyBase& limit = FixtureProperty(command, "limit");
    // Compares addresses: the property must hand out the one shared instance of its strong type
    // and not an equal copy.
    EXPECT_EQ(&limit.GetStrongTypeInstance(), &NullableIntType::GetInstance());
    EXPECT_EQ(limit.GetTypeName(), "Nullableint");
    EXPECT_EQ(limit.GetRootTypeName(), "Nullableint");
    EXPECT_EQ(limit.GetTypeDocName(), "{int or null}");
    EXPECT_EQ(limit.GetDescription(), L"An upper bound.");
    EXPECT_EQ(FixtureProperty(command, "count").GetDetailedDescription(), L"The number of items.");
    // The fixture gives limit no detailed text, which reads as an empty string and is not an
    // error.
    EXPECT_EQ(limit.GetDetailedDescription(), L"");
}

TEST(PropertyBase, ExportedAccessorsFollowTheStrongTypesKind)
{
    const FixtureCommand command;
    const PropertyBase& count = FixtureProperty(command, "count");
    EXPECT_TRUE(count.IsESPrimitive());
    // Getter and setter have different signatures, so both sides are compared as the common type
    // QDXFunctionPointer. Calling through it would first need a cast back to the real signature.
    EXPECT_EQ(count.GetGetterFunctionPointer(),
              reinterpret_cast<QDXFunctionPointer>(&FixtureCommand::GetCountES));
    EXPECT_EQ(count.GetSetterFunctionPointer(),
              reinterpret_cast<QDXFunctionPointer>(&FixtureCommand::SetCountES));

    const PropertyBase& label = FixtureProperty(command, "label");
    EXPECT_FALSE(label.IsESPrimitive());
    EXPECT_EQ(label.GetGetterFunctionPointer(),
              reinterpret_cast<QDXFunctionPointer>(&FixtureCommand::GetLabelES));
    EXPECT_EQ(label.GetSetterFunctionPointer(),
              reinterpret_cast<QDXFunctionPointer>(&FixtureCommand::SetLabelES));

    const PropertyBase& limit = FixtureProperty(command, "limit");
    EXPECT_FALSE(limit.IsESPrimitive());
    // A property without exported accessors answers with null pointers and does not throw, so a
    // caller has to test for null before using them.
    EXPECT_EQ(limit.GetGetterFunctionPointer(), nullptr);
    EXPECT_EQ(limit.GetSetterFunctionPointer(), nullptr);

    // The exported pair reaches the command through the holder the script binding keeps.
    std::shared_ptr<CommandBase> holder = std::make_shared<FixtureCommand>();
    // The accessor gets the address of the shared pointer, not the command. The string that comes
    // back is a copy for the caller to delete, which the unique_ptr does.
    FixtureCommand::SetLabelES(&holder, L"held");
    const std::unique_ptr<std::wstring> copy(FixtureCommand::GetLabelES(&holder));
    EXPECT_EQ(*copy, L"held");
}

TEST(PropertyBase, CopyingAValueBetweenTwoCommands)
{
    FixtureCommand source;
    FixtureCommand target;
    source.limit = 12;
    // This is a copy of the handle, but it still writes to target, since copies share one
    // implementation.
    PropertyBase targetLimit = FixtureProperty(target, "limit");
    targetLimit.SetFrom(FixtureProperty(source, "limit"));
    int value = 0;
    EXPECT_TRUE(target.limit.GetValue(value));
    EXPECT_EQ(value, 12);

    // Copying from another property needs the same value type and strong type on both sides. An
    // int does not go into a nullable int here, although a nullable int accepts an int value
    // elsewhere. The message names the source, count, and not the target.
    EXPECT_EQ(MessageOf<std::logic_error>([&] { targetLimit.SetFrom(FixtureProperty(source, "count")); }),
              "Attempted to down-cast the property count to a property of another type.");
    EXPECT_EQ(MessageOf<std::logic_error>([&] { targetLimit.SetFrom(PropertyBase()); }),
              "Unset Impl while attempting to down-cast.");
    // The braces matter: with parentheses the line would declare a function named cast, construct
    // nothing and throw nothing.
    EXPECT_EQ(MessageOf<std::logic_error>([] { Property<int, IntType> cast{PropertyBase()}; }),
              "Unset Impl while attempting to down-cast.");
    // The checked conversion from a plain handle succeeds when both template arguments match those
    // of the implementation, and the result keeps its name.
    const Property<Nullable<int>, NullableIntType> cast(FixtureProperty(source, "limit"));
    EXPECT_EQ(cast.GetName(), "limit");
}

TEST(PropertyBase, AnEmptyHandleRefusesEveryOperation)
{
    PropertyBase empty;
    std::shared_ptr<WeakValue> value;
    // Each operation has its own lambda because the first exception would end a shared one. Where
    // source and target are both empty, the message must be the one about the target, so the
    // target is checked first.
    const std::vector<std::function<void()>> operations = {
        [&] { empty.GetName(); },
        [&] { empty.GetDescription(); },
        [&] { empty.GetDetailedDescription(); },
        [&] { empty.GetStrongTypeInstance(); },
        [&] { empty.GetTypeName(); },
        [&] { empty.GetRootTypeName(); },
        [&] { empty.GetTypeDocName(); },
        [&] { empty.IsESPrimitive(); },
        [&] { empty.IsOptional(); },
        [&] { empty.IsInOrInOut(); },
        [&] { empty.IsOutOrInOut(); },
        [&] { empty.CanBeSetFrom(Int(1)); },
        [&] { empty.SetFrom(Int(1)); },
        [&] { empty.SetFrom(PropertyBase()); },
        [&] { empty.GetInto(value); },
        [&] { empty.GetGetterFunctionPointer(); },
        [&] { empty.GetSetterFunctionPointer(); },
        [&] { empty.CreateStrongTypeProperty(); },
    };
    // The index is printed on failure because the lambdas have no names; it counts from 0 in the
    // order of the list.
    for (std::size_t index = 0; index < operations.size(); ++index)
    {
        EXPECT_EQ(MessageOf<std::logic_error>(operations[index]),
                  "Attempted to use uninitialized PropertyBase object.")
            << "for operation " << index;
    }
}

TEST(PropertyBase, AccessorsMustBeGiven)
{
    FixtureCommand command;
    // The check is made in the constructor, so building a temporary is enough to trigger it. The
    // first case lacks the setter, the second the getter, and both give the same message.
    EXPECT_EQ(MessageOf<std::logic_error>(
                  [&]
                  {
                      Property<int, IntType>("count", L"", L"", PropertyBase::In, PropertyBase::Required,
                                             &command, nullptr, &GetCount, nullptr, nullptr, nullptr, nullptr,
                                             true);
                  }),
              "The property count needs both a setter and a getter.");
    EXPECT_EQ(MessageOf<std::logic_error>(
                  [&]
                  {
                      Property<int, IntType>("count", L"", L"", PropertyBase::In, PropertyBase::Required,
                                             &command, &SetCount, nullptr, nullptr, nullptr, nullptr, nullptr,
                                             true);
                  }),
              "The property count needs both a setter and a getter.");
}

// An implementation that keeps the base's options-property slot.
class BareImpl : public PropertyImplBase
{
public:
    BareImpl() : PropertyImplBase("bare", L"", L"", PropertyBase::In, PropertyBase::Required) {}

private:
    // The overrides from here on only make the class concrete. The test below uses the name and
    // CreateStrongTypeProperty, and the latter is deliberately not overridden.
    bool CanBeSetFromImpl(const WeakValue&) const override { return false; }
    void SetFromImpl(const PropertyBase&) override {}
    bool SetFromImpl(const WeakValue&) override { return false; }
    void GetIntoImpl(std::shared_ptr<WeakValue>&) const override {}
    const QDXCommandsNamespace::StrongTypeBase& GetStrongTypeInstanceImpl() const override
    {
        return IntType::GetInstance();
    }
    QDXFunctionPointer GetGetterFunctionPointerImpl() const override { return nullptr; }
    QDXFunctionPointer GetSetterFunctionPointerImpl() const override { return nullptr; }
    bool IsESPrimitiveImpl() const override { return true; }
};

class BareHandle : public PropertyBase
{
public:
    // Passes the new implementation straight to the base and keeps no pointer, so its lifetime is
    // the business of the handle.
    BareHandle() : PropertyBase(new BareImpl) {}
};

TEST(PropertyBase, AnImplementationWithoutOptionsPropertyRefusesToMakeOne)
{
    BareHandle property;
    EXPECT_EQ(property.GetName(), "bare");
    // The handle is not empty, so this is not the error for uninitialized handles: the call
    // reaches the implementation, and the base class there throws invalid_argument.
    EXPECT_EQ(MessageOf<std::invalid_argument>([&] { property.CreateStrongTypeProperty(); }),
              "not implemented");
}

} // namespace
