// PropertyManagerTest.cpp - The properties of one command, by name.
#include "PropertyManager_QDX.h"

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

// The member is a template argument, so each instance is a plain function whose address can serve
// as a setter without captured state. The command must really be a FixtureCommand, since the cast
// is unchecked.
template <int FixtureCommand::*Member> void Set(CommandBase* command, const int& value)
{
    static_cast<FixtureCommand*>(command)->*Member = value;
}

template <int FixtureCommand::*Member> int Get(const CommandBase* command)
{
    return static_cast<const FixtureCommand*>(command)->*Member;
}

// Binds the chosen int member to a property of any given name, so a test can put two properties on
// one command or give one member several names. The command must outlive the result.
template <int FixtureCommand::*Member>
PropertyBase IntProperty(FixtureCommand& command, const std::string& name)
{
    // The name is widened character by character, which is right for the ASCII names used in these
    // tests.
    return Property<int, IntType>(name, L"Property " + std::wstring(name.begin(), name.end()), L"",
                                  PropertyBase::In, PropertyBase::Required, &command, &Set<Member>,
                                  &Get<Member>, nullptr, nullptr, nullptr, nullptr, true);
}

// Collects the keys in iteration order, so the result shows the order the manager keeps.
std::vector<std::string> Names(const PropertyManager& manager)
{
    std::vector<std::string> names;
    for (PropertyManager::ConstIterator entry = manager.Begin(); entry != manager.End(); ++entry)
    {
        names.push_back(entry->first);
    }
    return names;
}

TEST(PropertyManager, PropertiesAreKeptInNameOrderAndNamesAreUnique)
{
    FixtureCommand command;
    PropertyManager manager;
    manager.AddProperty(IntProperty<&FixtureCommand::count>(command, "b"));
    manager.AddProperty(IntProperty<&FixtureCommand::total>(command, "a"));
    manager.AddProperty(IntProperty<&FixtureCommand::mode>(command, "B"));
    // The names were added as b, a, B. They come out by character code, where "B" (66) sorts
    // before "a" (97), so names that differ only in case are separate properties.
    EXPECT_EQ(Names(manager), (std::vector<std::string>{"B", "a", "b"}));
    EXPECT_EQ(manager.GetSize(), 3);

    // The second "a" is bound to mode, the first to total. Had the new one replaced the old, the
    // value read below would come from mode and not be the 4 stored in total.
    EXPECT_EQ(MessageOf<std::logic_error>(
                  [&] { manager.AddProperty(IntProperty<&FixtureCommand::mode>(command, "a")); }),
              "Attempted to add a property with the same name (a) as a previously added property.");
    EXPECT_EQ(manager.GetSize(), 3);
    command.total = 4;
    std::shared_ptr<WeakValue> value;
    manager.GetPropertyValue("a", value);
    int read = 0;
    ASSERT_TRUE(IntType::Extract(*value, read));
    EXPECT_EQ(read, 4) << "the first property named a stays";
}

TEST(PropertyManager, SettingByNameReportsAValueOfTheWrongType)
{
    FixtureCommand command;
    PropertyManager manager;
    manager.AddProperty(IntProperty<&FixtureCommand::count>(command, "count"));
    command.count = 2;
    EXPECT_FALSE(manager.SetPropertyFrom("count", Text(L"9")));
    // Asking and setting both accept a shared pointer or a reference; the two forms are mixed here
    // so that each is used for each call.
    EXPECT_FALSE(manager.CanPropertyBeSetFrom("count", *Text(L"9")));
    EXPECT_EQ(command.count, 2);
    EXPECT_TRUE(manager.CanPropertyBeSetFrom("count", Int(9)));
    EXPECT_EQ(command.count, 2);
    EXPECT_TRUE(manager.SetPropertyFrom("count", *Int(9)));
    EXPECT_EQ(command.count, 9);
    EXPECT_EQ(manager.GetPropertyStrongTypeName("count"), "int");
    EXPECT_EQ(manager.GetPropertyStrongTypeDocName("count"), "int");
    // Names are matched with their case, and Find answers a missing name with End where the other
    // lookups throw.
    EXPECT_EQ(manager.Find("Count"), manager.End());
}

TEST(PropertyManager, CopiesShareTheProperties)
{
    FixtureCommand command;
    PropertyManager manager;
    manager.AddProperty(IntProperty<&FixtureCommand::count>(command, "count"));
    PropertyManager copy = manager;
    // The copy holds handles to the same property, so setting through it changes the command that
    // the original manager serves.
    EXPECT_TRUE(copy.SetPropertyFrom("count", Int(5)));
    EXPECT_EQ(command.count, 5);
    const PropertyManager moved = std::move(copy);
    EXPECT_EQ(moved.GetSize(), 1);
}

TEST(PropertyManager, CopyingFromAnotherObjectsPropertyOfTheSameName)
{
    FixtureCommand source;
    FixtureCommand target;
    PropertyManager targetManager;
    targetManager.AddProperty(IntProperty<&FixtureCommand::count>(target, "count"));
    source.count = 17;
    // The property passed in supplies both the name, which selects the target's own "count", and
    // the value, which is read from source. The bound command of the target does not change.
    targetManager.SetPropertyFrom(IntProperty<&FixtureCommand::count>(source, "count"));
    EXPECT_EQ(target.count, 17);
}

TEST(PropertyManager, UnknownNamesAreReportedByEachLookup)
{
    FixtureCommand command;
    PropertyManager manager;
    manager.AddProperty(IntProperty<&FixtureCommand::count>(command, "count"));
    std::shared_ptr<WeakValue> value;
    struct Case
    {
        std::function<void()> call;
        std::string message;
    };
    // The wording depends on the call: setting from a value, copying from a property, reading a
    // value and asking for a type each have their own message. The copying case builds a property
    // named "x", for which the manager has no partner.
    const std::vector<Case> cases = {
        {[&] { manager.CanPropertyBeSetFrom("x", Int(1)); },
         "Non-existent property name (x) in argument list."},
        {[&] { manager.SetPropertyFrom("x", Int(1)); }, "Non-existent property name (x) in argument list."},
        {[&] { manager.SetPropertyFrom("x", *Int(1)); }, "Non-existent property name (x) in argument list."},
        {[&] { manager.SetPropertyFrom(IntProperty<&FixtureCommand::count>(command, "x")); },
         "Property name mismatch"},
        {[&] { manager.GetPropertyValue("x", value); },
         "Attempted to access non-existent property (x) by name."},
        {[&] { manager.GetPropertyStrongTypeName("x"); }, "Could not find property (x)."},
        {[&] { manager.GetPropertyStrongTypeDocName("x"); }, "Could not find property (x)."},
    };
    for (std::size_t index = 0; index < cases.size(); ++index)
    {
        // The index tells which entry failed, counted from 0.
        EXPECT_EQ(MessageOf<std::logic_error>(cases[index].call), cases[index].message)
            << "for case " << index;
    }
}

} // namespace
