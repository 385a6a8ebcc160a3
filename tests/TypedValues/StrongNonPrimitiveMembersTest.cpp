// StrongNonPrimitiveMembersTest.cpp - The owning managers of non-primitive properties and methods.
#include "TestSupport.h"

#include "StrongNonPrimitiveMembers_QDX.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace
{

using QDXCommandsNamespace::StrongNonPrimitiveTypeMethod;
using QDXCommandsNamespace::StrongNonPrimitiveTypePropertyBase;
using QDXCommandsNamespace::StrongTypeBase;
using QDXCommandsNamespace::StrongTypeNonPrimitiveMethodManager;
using QDXCommandsNamespace::StrongTypeNonPrimitivePropertyManager;
using TypedValuesTest::MessageOf;

// A property that adds one to a counter when it is destroyed, which makes the manager's deletions
// visible from outside. The counter is held by reference and must outlive the object.
class CountedProperty : public StrongNonPrimitiveTypePropertyBase
{
public:
    CountedProperty(std::string name, int& destroyed) : _name(std::move(name)), _destroyed(destroyed) {}
    ~CountedProperty() override { ++_destroyed; }

    std::string GetName() const override { return _name; }
    std::wstring GetDescription() const override { return L"counted"; }
    bool IsOwnedBy(const StrongTypeBase&) const override { return true; }

private:
    std::string _name;
    int& _destroyed;
};

// The method counterpart of CountedProperty, with the same counting and the same demand on the
// counter's lifetime.
class CountedMethod : public StrongNonPrimitiveTypeMethod
{
public:
    CountedMethod(std::string name, int& destroyed) : _name(std::move(name)), _destroyed(destroyed) {}
    ~CountedMethod() override { ++_destroyed; }

    std::string GetName() const override { return _name; }
    std::wstring GetDescription() const override { return L"counted"; }
    std::string GetOwnerTypeName() const override { return "Owner"; }

private:
    std::string _name;
    int& _destroyed;
};

TEST(StrongTypeNonPrimitivePropertyManager, OwnsWhatItAcceptsAndNothingElse)
{
    int destroyed = 0;
    // Kept in a unique_ptr because the manager is going to refuse it. A refused object stays with
    // the caller, and if the manager deleted it as well, it would be destroyed twice.
    auto taken = std::make_unique<CountedProperty>("radius", destroyed);
    {
        StrongTypeNonPrimitivePropertyManager manager;
        // From here on the manager is the only owner of this object.
        manager.Add(new CountedProperty("radius", destroyed));
        EXPECT_EQ(
            MessageOf<std::logic_error>([&] { manager.Add(taken.get()); }),
            "Attempted to add a StrongNonPrimitiveTypePropertyBase with the same name as a previously added "
            "StrongTypeProperty.");
        EXPECT_EQ(MessageOf<std::invalid_argument>([&] { manager.Add(nullptr); }),
                  "Attempted to add an invalid StrongNonPrimitiveTypePropertyBase pointer.");
        EXPECT_EQ(manager.GetSize(), 1);
        EXPECT_TRUE(manager.Contains("radius"));
        EXPECT_EQ(manager.Begin()->second->GetName(), "radius");
        // Neither the duplicate nor the null attempt destroyed anything, and the accepted property
        // is still alive.
        EXPECT_EQ(destroyed, 0);
    }
    // Leaving the block destroyed the manager and with it the one accepted property. The refused
    // one is still held by the unique_ptr, so the count is 1, not 2.
    EXPECT_EQ(destroyed, 1);
}

TEST(StrongTypeNonPrimitiveMethodManager, OwnsWhatItAcceptsAndNothingElse)
{
    int destroyed = 0;
    // Has the same name as the method added below, so it will be refused and remain the caller's
    // to delete.
    auto taken = std::make_unique<CountedMethod>("spin", destroyed);
    {
        StrongTypeNonPrimitiveMethodManager manager;
        manager.Add(new CountedMethod("spin", destroyed));
        EXPECT_EQ(
            MessageOf<std::logic_error>([&] { manager.Add(taken.get()); }),
            "Attempted to add a StrongNonPrimitiveTypeMethodBase with the same name as a previously added "
            "StrongTypeProperty.");
        EXPECT_EQ(MessageOf<std::invalid_argument>([&] { manager.Add(nullptr); }),
                  "Attempted to add an invalid StrongNonPrimitiveTypeMethodBase pointer.");
        EXPECT_EQ(manager.GetSize(), 1);
        EXPECT_EQ(destroyed, 0);
    }
    // Only the accepted method went with its manager; the refused one lives until the test
    // returns.
    EXPECT_EQ(destroyed, 1);
}

} // namespace
