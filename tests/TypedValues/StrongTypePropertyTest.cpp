// StrongTypePropertyTest.cpp - Property implementations, their shared handles and the property manager.
#include "TestSupport.h"

#include "StrongTypeProperty_QDX.h"
#include "WeakValue_QDX.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

using QDXCommandsNamespace::StrongTypeProperty;
using QDXCommandsNamespace::StrongTypePropertyBase;
using QDXCommandsNamespace::StrongTypePropertyImplBase;
using QDXCommandsNamespace::StrongTypePropertyManager;
using TypedValuesTest::MessageOf;

// Accepts only weak values without a type; counts what reaches it.
class RecordingProperty : public StrongTypePropertyImplBase
{
public:
    // The name goes straight to the base class, whose constructor checks it, so a bad name throws
    // before this object exists.
    explicit RecordingProperty(const std::string& name) : StrongTypePropertyImplBase(name, L"records") {}

    // Mutable because SetFromImpl is const and still has to count.
    mutable int sets = 0;

private:
    // Counts before it judges, so refused values are counted as well. The pointer is tested first,
    // because HasNoType() cannot be called on an empty shared_ptr; false makes the public SetFrom
    // throw.
    bool SetFromImpl(void*, const std::shared_ptr<const WeakValue>& value) const override
    {
        ++sets;
        return value && value->HasNoType();
    }
    // Replaces whatever the caller's pointer held with an untyped null value and ignores the
    // object, which is why tests can pass the address of a plain int.
    void GetIntoImpl(const void*, std::shared_ptr<WeakValue>& value) const override
    {
        value = WeakValue::CreateNullWeakValue();
    }
    QDXFunctionPointer GetGetterFunctionPointerImpl() const override { return nullptr; }
    QDXFunctionPointer GetSetterFunctionPointerImpl() const override { return nullptr; }
    std::string GetTypeNameImpl() const override { return "Recorded"; }
};

TEST(StrongTypePropertyImplBase, NameIsCheckedAtConstruction)
{
    EXPECT_EQ(RecordingProperty("size_2").GetName(), "size_2");
    EXPECT_EQ(
        MessageOf<std::invalid_argument>([] { RecordingProperty("size.x"); }),
        "You attempted to register the following strong type property - \"size.x\" \nThe name of a strong "
        "type property should not have any spaces or any of the following special characters: "
        " ~`!@#$%^&*()-+=[{]};:'\",<.>/?\n");
}

// SetFrom turns the false returned by SetFromImpl into an invalid_argument that names the property
// and the type of the value.
TEST(StrongTypePropertyImplBase, SetFromReportsAValueThatDoesNotFit)
{
    RecordingProperty property("size");
    int object = 0;
    EXPECT_NO_THROW(property.SetFrom(&object, WeakValue::CreateNullWeakValue()));

    int other = 3;
    void* data = &other;
    // The value points at the local int and is created with false as its last argument. The type
    // name "Elsewhere" makes HasNoType() fail, and the same name has to appear at the end of the
    // message.
    const std::shared_ptr<const WeakValue> typed = std::make_shared<WeakValue>(data, "Elsewhere", false);
    EXPECT_EQ(MessageOf<std::invalid_argument>([&] { property.SetFrom(&object, typed); }),
              "Failed to set property size from variable of type Elsewhere");
    // An empty pointer has no type to report, so the message ends right after "type ". It still
    // has to reach SetFromImpl rather than be stopped earlier.
    EXPECT_EQ(MessageOf<std::invalid_argument>([&] { property.SetFrom(&object, nullptr); }),
              "Failed to set property size from variable of type ");
    // One accepted call plus two refused ones, 1 + 2 = 3.
    EXPECT_EQ(property.sets, 3);
}

TEST(StrongTypePropertyBase, CopiesShareOneImplementation)
{
    // The raw pointer is kept to compare addresses later. The handle receives the object, and the
    // test itself does not delete it.
    auto* impl = new RecordingProperty("size");
    const StrongTypeProperty<RecordingProperty> typed(impl);
    // Copying to the base type drops the typed accessor but must still refer to the same
    // implementation. The set through the copy therefore shows up as sets == 1 when read through
    // the typed handle.
    const StrongTypePropertyBase copy = typed;
    int object = 0;
    copy.SetFrom(&object, WeakValue::CreateNullWeakValue());
    EXPECT_EQ(typed.GetTypedImpl().sets, 1);
    EXPECT_EQ(&typed.GetTypedImpl(), impl);
    EXPECT_EQ(copy.GetName(), "size");
    EXPECT_EQ(copy.GetDescription(), L"records");
    EXPECT_EQ(copy.GetTypeName(), "Recorded");

    // Starts out empty, so a non-null pointer afterwards proves that GetInto filled it.
    // ASSERT_TRUE stops the test before the next line would dereference an empty pointer.
    std::shared_ptr<WeakValue> read;
    copy.GetInto(&object, read);
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->HasNoType());
}

TEST(StrongTypePropertyBase, EmptyHandleFailsOnEveryOperation)
{
    // A default-constructed handle has no implementation behind it. Each operation has to notice
    // this and throw the same logic_error instead of following a null pointer.
    const StrongTypePropertyBase empty;
    const std::string message = "Attempted to use uninitialized StrongTypePropertyBase object.";
    EXPECT_EQ(MessageOf<std::logic_error>([&] { empty.GetName(); }), message);
    EXPECT_EQ(MessageOf<std::logic_error>([&] { empty.GetDescription(); }), message);
    EXPECT_EQ(MessageOf<std::logic_error>([&] { empty.GetTypeName(); }), message);
    EXPECT_EQ(MessageOf<std::logic_error>([&] { empty.GetGetterFunctionPointer(); }), message);
    EXPECT_EQ(MessageOf<std::logic_error>([&] { empty.GetSetterFunctionPointer(); }), message);
    std::shared_ptr<WeakValue> read;
    // The object pointer is null too, and the expected message is still the one about the handle,
    // so the missing implementation is what gets reported.
    EXPECT_EQ(MessageOf<std::logic_error>([&] { empty.GetInto(nullptr, read); }), message);
    EXPECT_EQ(MessageOf<std::logic_error>([&] { empty.SetFrom(nullptr, nullptr); }), message);
}

TEST(StrongTypePropertyManager, KeepsSharedHandlesInNameOrder)
{
    StrongTypePropertyManager manager;
    // Held as a typed handle outside the manager, because the set counter can only be read through
    // GetTypedImpl().
    const StrongTypeProperty<RecordingProperty> width(new RecordingProperty("width"));
    manager.Add(width);
    manager.Add(StrongTypePropertyBase(new RecordingProperty("height")));
    EXPECT_EQ(manager.GetSize(), 2);
    EXPECT_TRUE(manager.Contains("width"));

    int object = 0;
    // The set goes through the manager's entry, and the counter is then read from the outside
    // handle. A result of 1 shows that the manager stores a handle to the same implementation, not
    // a clone of it.
    manager.Get("width").SetFrom(&object, WeakValue::CreateNullWeakValue());
    EXPECT_EQ(width.GetTypedImpl().sets, 1);
    std::vector<std::string> names;
    for (auto entry = manager.Begin(); entry != manager.End(); ++entry)
    {
        names.push_back(entry->first);
    }
    // "width" was added first, so this order comes from the names and not from the order of the
    // calls.
    EXPECT_EQ(names, (std::vector<std::string>{"height", "width"}));
}

TEST(StrongTypePropertyManager, DuplicateAndMissingNames)
{
    StrongTypePropertyManager manager;
    manager.Add(StrongTypePropertyBase(new RecordingProperty("width")));
    // The second handle has an implementation of its own; the equal name alone makes Add refuse
    // it.
    EXPECT_EQ(
        MessageOf<std::logic_error>([&]
                                    { manager.Add(StrongTypePropertyBase(new RecordingProperty("width"))); }),
        "Attempted to add a StrongTypeProperty with the same name as a previously added StrongTypeProperty.");
    EXPECT_EQ(MessageOf<std::logic_error>([&] { manager.Get("depth"); }),
              "Attempted to access a non-existent property \"depth\".");
}

} // namespace
