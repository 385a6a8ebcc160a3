// StrongTypeMethodTest.cpp - Methods of strong types and their name-keyed manager.
#include "TestSupport.h"

#include "StrongTypeMethod_QDX.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace
{

using QDXCommandsNamespace::StrongTypeMethod;
using QDXCommandsNamespace::StrongTypeMethodManager;
using TypedValuesTest::MessageOf;

// Stands in for a real method body. The tests compare its address with what GetFunction() returns
// and do not call it.
void Scale() {}

TEST(StrongTypeMethod, NameIsCheckedAtConstruction)
{
    // All three constructor arguments have to come back unchanged through the getters, the
    // function as the same address.
    const StrongTypeMethod scale("scale", L"Scales the value.", &Scale);
    EXPECT_EQ(scale.GetName(), "scale");
    EXPECT_EQ(scale.GetDescription(), L"Scales the value.");
    EXPECT_EQ(scale.GetFunction(), &Scale);

    // The hyphen in "scale-by" is one of the listed characters, so the constructor throws and no
    // object comes into being.
    EXPECT_EQ(
        MessageOf<std::invalid_argument>([] { StrongTypeMethod("scale-by", L"", &Scale); }),
        "You attempted to register the following strong type method - \"scale-by\" \nThe name of a strong "
        "type method should not have any spaces or any of the following special characters: "
        " ~`!@#$%^&*()-+=[{]};:'\",<.>/?\n");
}

TEST(StrongTypeMethod, DefaultMethodIsEmpty)
{
    const StrongTypeMethod method;
    EXPECT_EQ(method.GetName(), "");
    EXPECT_EQ(method.GetDescription(), L"");
    EXPECT_EQ(method.GetFunction(), nullptr);
}

TEST(StrongTypeMethodManager, KeepsCopiesInNameOrder)
{
    StrongTypeMethodManager manager;
    manager.Add(StrongTypeMethod("shrink", L"second", &Scale));
    // Added second, yet it has to come first when iterating. The null function is accepted here,
    // because registration does not require one.
    manager.Add(StrongTypeMethod("grow", L"first", nullptr));
    EXPECT_EQ(manager.GetSize(), 2);
    EXPECT_TRUE(manager.Contains("grow"));
    // Lookup is case sensitive: "grow" was added, "Grow" is a different name.
    EXPECT_FALSE(manager.Contains("Grow"));
    EXPECT_EQ(manager.Get("shrink").GetFunction(), &Scale);

    std::vector<std::string> names;
    for (auto entry = manager.Begin(); entry != manager.End(); ++entry)
    {
        names.push_back(entry->first);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"grow", "shrink"}));
}

TEST(StrongTypeMethodManager, DuplicateAndMissingNames)
{
    StrongTypeMethodManager manager;
    manager.Add(StrongTypeMethod("grow", L"first", &Scale));
    EXPECT_EQ(
        MessageOf<std::logic_error>([&] { manager.Add(StrongTypeMethod("grow", L"second", nullptr)); }),
        "Attempted to add a StrongTypeMethod with the same name as a previously added StrongTypeMethod.");
    // The refused Add must leave the earlier entry alone, so the description is still "first" and
    // not "second".
    EXPECT_EQ(manager.Get("grow").GetDescription(), L"first");
    EXPECT_EQ(MessageOf<std::logic_error>([&] { manager.Get("nope"); }),
              "Attempted to access a non-existent Method \"nope\".");
}

} // namespace
