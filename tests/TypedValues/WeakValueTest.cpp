// WeakValueTest.cpp - Type-erased values: markers, ownership, typed access and destruction.
#include "TestSupport.h"

#include "StandardTypes_QDX.h"
#include "StrongTypeBase_QDX.h"
#include "WeakValue_QDX.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

using TypedValuesTest::MakeIntValue;
using TypedValuesTest::MessageOf;
using TypedValuesTest::MinimalStrongType;
using TypedValuesTest::ScopedContractChecks;
using WeakValueVector = std::vector<std::shared_ptr<WeakValue>>;

// The argument is taken by value and moved into a heap vector, which the weak value then owns. The
// elements stay shared, so a test can keep its own pointer to one and compare it with what comes
// back.
std::shared_ptr<WeakValue> MakeVectorValue(WeakValueVector elements)
{
    void* data = new WeakValueVector(std::move(elements));
    return std::make_shared<WeakValue>(data, WeakValue::GetVectorName(), true);
}

TEST(WeakValue, MarkerNames)
{
    EXPECT_EQ(WeakValue::GetVectorName(), "VectorOf");
    EXPECT_EQ(WeakValue::GetNullableName(), "Nullable");
}

// Read while this file's statics are initialised: a host linked with the static library may do so
// before the library's own statics are.
const std::string vectorNameAtStart = WeakValue::GetVectorName();
const std::string nullableNameAtStart = WeakValue::GetNullableName();

// Compares the copies saved before main began. Calling the getters again here would prove nothing
// more than the test above does, because by now all statics have been constructed.
TEST(WeakValue, MarkerNamesAreSetWhenReadDuringStaticInitialisation)
{
    EXPECT_EQ(vectorNameAtStart, "VectorOf");
    EXPECT_EQ(nullableNameAtStart, "Nullable");
}

TEST(WeakValue, NullWeakValueHasNeitherDataNorTypeNorOwnership)
{
    std::shared_ptr<WeakValue> value = WeakValue::CreateNullWeakValue();
    EXPECT_TRUE(value->IsNull());
    EXPECT_TRUE(value->HasNoType());
    EXPECT_FALSE(value->OwnsData());
    EXPECT_EQ(value->GetData(), nullptr);
    EXPECT_EQ(value->GetRootName(), "");
}

TEST(WeakValue, OwningConstructionTakesTheCallersPointer)
{
    MinimalStrongType type("WeakValueTestInt");
    // A second copy of the address is needed, because the owning constructor nulls the variable it
    // is given. That way the caller is left with no pointer it might delete a second time.
    int* number = new int(5);
    void* owned = number;
    WeakValue owning(owned, "WeakValueTestInt", true);
    EXPECT_EQ(owned, nullptr);
    EXPECT_EQ(owning.GetData(), number);
    EXPECT_TRUE(owning.OwnsData());

    // Without ownership the caller's pointer must stay as it was. The int lives on the stack, so a
    // delete by the weak value would be an error.
    int local = 6;
    void* viewed = &local;
    WeakValue view(viewed, "WeakValueTestInt", false);
    EXPECT_EQ(viewed, &local);
    EXPECT_FALSE(view.OwnsData());
}

TEST(WeakValue, RegisteredTypeWithNullPointerIsNullButTyped)
{
    MinimalStrongType type("WeakValueTestInt");
    void* data = nullptr;
    WeakValue value(data, "WeakValueTestInt", true);
    EXPECT_TRUE(value.IsNull());
    EXPECT_FALSE(value.HasNoType());

    // The output starts non-null, so a null afterwards proves that the call wrote it. True means
    // that the type matched, not that there is data to read; a caller still has to check the
    // pointer.
    int sentinel = 0;
    void* out = &sentinel;
    EXPECT_TRUE(value.GetData("WeakValueTestInt", out));
    EXPECT_EQ(out, nullptr);
}

TEST(WeakValue, ReleaseDataHandsOffOwnershipOnce)
{
    MinimalStrongType type("WeakValueTestInt");
    std::shared_ptr<WeakValue> value = MakeIntValue("WeakValueTestInt", 3);
    void* released = value->ReleaseData();
    EXPECT_EQ(released, value->GetData());
    EXPECT_FALSE(value->OwnsData());
    // A second release throws instead of returning null, and the failed call changes nothing: the
    // value still shows the released pointer as a plain view.
    EXPECT_EQ(MessageOf<std::logic_error>([&] { value->ReleaseData(); }),
              "Attempted to release unowned data from WeakValue");
    EXPECT_EQ(value->GetData(), released);
    // The weak value goes first and must not reach the type's delete, so the count stays 0. Only
    // then does the test free the int itself, as the new owner.
    value.reset();
    EXPECT_EQ(type.deletions, 0);
    delete static_cast<int*>(released);
}

// InlineCopy carries the source address, the size and a function that makes a heap copy. Bytes
// inside the weak value cannot be handed to a caller who will delete them, so the release gives
// out a heap int, and GetData points at that int from then on.
TEST(WeakValue, ASmallValueKeptInsideHandsOffAHeapCopy)
{
    const int five = 5;
    const auto value = std::make_shared<WeakValue>(
        WeakValue::InlineCopy{&five, sizeof(five),
                              [](const void* v) -> void* { return new int(*static_cast<const int*>(v)); }},
        "int");
    EXPECT_TRUE(value->OwnsData());
    EXPECT_EQ(*static_cast<const int*>(value->GetData()), 5);
    void* released = value->ReleaseData();
    EXPECT_FALSE(value->OwnsData());
    EXPECT_EQ(value->GetData(), released);
    EXPECT_EQ(*static_cast<int*>(released), 5);
    EXPECT_EQ(MessageOf<std::logic_error>([&] { value->ReleaseData(); }),
              "Attempted to release unowned data from WeakValue");
    delete static_cast<int*>(released);
}

TEST(WeakValue, AnInlineCopyMustFitAndHaveAHeapCopy)
{
    const char big[WeakValue::InlineCapacity + 1] = {};
    const auto heapCopy = [](const void*) -> void* { return nullptr; };
    // Each entry breaks one rule only: the first is one byte over the capacity but has a copy
    // function, the second is small enough but has none. Both give the same message, so the size
    // in the failure text tells them apart.
    const WeakValue::InlineCopy unfit[] = {{big, sizeof(big), heapCopy}, {big, 4, nullptr}};
    for (const WeakValue::InlineCopy& copy : unfit)
    {
        EXPECT_EQ(MessageOf<std::logic_error>([&] { WeakValue value(copy, "int"); }),
                  "A value kept inside a WeakValue must fit its buffer and have a heap copy.")
            << "size " << copy.size;
    }
}

// The standard types make their weak values in place: one owned value of the root name, whose
// release hands out a heap copy that the type deletes as its own.
TEST(WeakValue, AValueOfAStandardTypeTravelsInsideItsWeakValue)
{
    const std::shared_ptr<WeakValue> values[] = {CreateWeakValue(7), CreateWeakValue(2.5),
                                                 CreateWeakValue(true), CreateWeakValue(std::uint64_t(9))};
    const char* const names[] = {"int", "double", "bool", "uintptr_t"};
    for (std::size_t index = 0; index < 4; ++index)
    {
        const WeakValue& value = *values[index];
        EXPECT_EQ(value.GetRootName(), names[index]);
        EXPECT_TRUE(value.OwnsData()) << names[index];
        const auto* inside = static_cast<const unsigned char*>(value.GetData());
        const auto* object = reinterpret_cast<const unsigned char*>(&value);
        // The data must lie within the bytes of the WeakValue object itself, from its first byte
        // up to but not including its end. A heap allocation would fall outside that range.
        EXPECT_TRUE(inside >= object && inside < object + sizeof(WeakValue)) << names[index];
    }
    int number = 0;
    void* released = values[0]->ReleaseData();
    EXPECT_EQ(*static_cast<int*>(released), 7);
    // After the release the value no longer owns the int but can still be read. This has to happen
    // before the delete below, since the value now points at the released int.
    EXPECT_TRUE(QDXCommandsNamespace::IntType::Get(*values[0], number));
    EXPECT_EQ(number, 7);
    // The type is found by its name, frees the heap copy and nulls the pointer passed in.
    QDXCommandsNamespace::StrongTypeBase::Delete(released, "int");
    EXPECT_EQ(released, nullptr);
}

TEST(WeakValue, TypedAccessLooksThroughOneElementVectors)
{
    MinimalStrongType type("WeakValueTestInt");
    std::shared_ptr<WeakValue> element = MakeIntValue("WeakValueTestInt", 1);
    std::shared_ptr<WeakValue> single = MakeVectorValue({element});
    int other = 4;
    void* otherData = &other;
    // This name has no registered type in the test. The value is only a view of a local, so no
    // type is needed to delete it.
    std::shared_ptr<WeakValue> otherType = std::make_shared<WeakValue>(otherData, "OtherName", false);

    struct Case
    {
        const char* label;
        std::shared_ptr<WeakValue> value;
        bool found;
        void* data;
    };
    // A vector is looked through only if it has exactly one element, and this repeats at every
    // level: the third case passes two vectors before it reaches the int. With two elements there
    // is no single answer, so the access fails just as it does for none.
    const Case cases[] = {
        {"the value itself", element, true, element->GetData()},
        {"one element", single, true, element->GetData()},
        {"one element inside one element", MakeVectorValue({single}), true, element->GetData()},
        {"two elements", MakeVectorValue({element, MakeIntValue("WeakValueTestInt", 2)}), false, nullptr},
        {"no elements", MakeVectorValue({}), false, nullptr},
        {"one empty element", MakeVectorValue({nullptr}), false, nullptr},
        {"one element of another type", MakeVectorValue({otherType}), false, nullptr},
    };
    for (const Case& c : cases)
    {
        void* out = nullptr;
        EXPECT_EQ(c.value->GetData("WeakValueTestInt", out), c.found) << c.label;
        EXPECT_EQ(out, c.data) << c.label;
    }
}

// Asking for the vector name stops the look-through. Even with one element inside, the caller gets
// the vector and not the int.
TEST(WeakValue, TypedAccessForTheVectorNameGivesTheVector)
{
    MinimalStrongType type("WeakValueTestInt");
    std::shared_ptr<WeakValue> vector = MakeVectorValue({MakeIntValue("WeakValueTestInt", 1)});
    void* out = nullptr;
    EXPECT_TRUE(vector->GetData("VectorOf", out));
    EXPECT_EQ(out, vector->GetData());
}

TEST(WeakValue, TypedAccessForAnotherNameLeavesTheOutputAlone)
{
    MinimalStrongType type("WeakValueTestInt");
    std::shared_ptr<WeakValue> value = MakeIntValue("WeakValueTestInt", 1);
    // A null start could not show whether a failed access had written null. The address of a local
    // can, and it must still be there after both misses.
    int sentinel = 0;
    void* out = &sentinel;
    EXPECT_FALSE(value->GetData("VectorOf", out));
    EXPECT_FALSE(value->GetData("", out));
    EXPECT_EQ(out, &sentinel);
}

TEST(WeakValue, OnlyTheWholeVectorNameMarksAVector)
{
    // A name that merely starts with "VectorOf" is an ordinary strong type: its data is no vector of weak
    // values, so it is neither looked through nor deleted as one.
    MinimalStrongType element("WeakValueTestInt");
    // Both types are registered and outlive the value, so the two counters show which of them was
    // asked to delete it.
    MinimalStrongType prefixed("VectorOfWeakValueTestInt");
    std::shared_ptr<WeakValue> value = MakeIntValue("VectorOfWeakValueTestInt", 5);
    int sentinel = 0;
    void* out = &sentinel;
    EXPECT_FALSE(value->GetData("WeakValueTestInt", out));
    EXPECT_EQ(out, &sentinel);
    value.reset();
    EXPECT_EQ(prefixed.deletions, 1);
    EXPECT_EQ(element.deletions, 0);
}

// To look for an int the value must open the vector, and a null pointer there throws instead of
// counting as not found. Asking for the vector name opens nothing, so it succeeds and hands back
// the null.
TEST(WeakValue, VectorValueWithNullPointerRejectsTypedAccess)
{
    void* data = nullptr;
    WeakValue vector(data, "VectorOf", true);
    void* out = nullptr;
    EXPECT_EQ(MessageOf<std::logic_error>([&] { vector.GetData("int", out); }),
              "Null pointer in vector weak value object");
    EXPECT_TRUE(vector.GetData("VectorOf", out));
    EXPECT_EQ(out, nullptr);
}

TEST(WeakValue, DestructionFreesOwnedValuesThroughTheirType)
{
    MinimalStrongType type("WeakValueTestInt");
    MakeIntValue("WeakValueTestInt", 1).reset();
    EXPECT_EQ(type.deletions, 1);

    // The vector releases its elements; the leak checker of the sanitizer build sees the rest.
    MakeVectorValue({MakeIntValue("WeakValueTestInt", 2), MakeIntValue("WeakValueTestInt", 3)}).reset();
    // One deletion from the single value above plus one for each of the two elements makes 3. The
    // view that follows must leave the count there.
    EXPECT_EQ(type.deletions, 3);

    int local = 4;
    void* viewed = &local;
    std::make_shared<WeakValue>(viewed, "WeakValueTestInt", false).reset();
    EXPECT_EQ(type.deletions, 3);
}

TEST(WeakValue, AValueThatKnowsItsTypeIsDeletedByTheTypeRegisteredUnderItsNameWhenItGoes)
{
    // The third constructor argument is the type object in place of the ownership flag. The value
    // is still owned, as the deletion counts below show.
    const auto knowing = [](const MinimalStrongType& type, int value)
    {
        void* data = new int(value);
        return std::make_shared<WeakValue>(data, type.GetName(), type);
    };
    auto original = std::make_unique<MinimalStrongType>("WeakValueTestKnown");
    knowing(*original, 1).reset();
    EXPECT_EQ(original->deletions, 1);

    // Another type that comes and goes leaves the known type where it was.
    std::shared_ptr<WeakValue> survivor = knowing(*original, 2);
    std::make_unique<MinimalStrongType>("WeakValueTestPassing").reset();
    survivor.reset();
    EXPECT_EQ(original->deletions, 2);

    // The known type is gone and another took its name: that one deletes the value.
    std::shared_ptr<WeakValue> orphan = knowing(*original, 3);
    // The order matters: the first type has to be gone before another takes its name, and the
    // value has to outlive that change. The delete must then go to the replacement and not through
    // a reference to the destroyed type.
    original.reset();
    MinimalStrongType replacement("WeakValueTestKnown");
    orphan.reset();
    EXPECT_EQ(replacement.deletions, 1);
}

// An exception that leaves a destructor ends the program by default, so a broken contract must
// stay inside it whether the checks are on or off.
TEST(WeakValue, DestructionNeverThrowsOnContractViolations)
{
    for (bool checksOn : {false, true})
    {
        ScopedContractChecks checks(checksOn);

        int* orphan = new int(7);
        void* data = orphan;
        EXPECT_NO_THROW(std::make_shared<WeakValue>(data, "NoSuchTypeAnywhere", true).reset()) << checksOn;
        // With no type of that name nobody knows how to free the data, so it is left alone. The
        // test can therefore still read the int and has to delete it.
        EXPECT_EQ(*orphan, 7) << "an unknown type leaves the value allocated";
        delete orphan;

        // This type frees the data but leaves the pointer set, which breaks the delete contract.
        // It is made anew in each pass, so its count is 1 both times.
        MinimalStrongType careless("WeakValueTestCareless", false);
        EXPECT_NO_THROW(MakeIntValue("WeakValueTestCareless", 8).reset()) << checksOn;
        EXPECT_EQ(careless.deletions, 1);
    }
}

} // namespace
