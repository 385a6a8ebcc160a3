// StrongTypeTest.cpp - The strong-type templates: reading, conversion, wrapping, dumps, methods, members.
#include "TestSupport.h"

#include "StrongType_QDX.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

using namespace QDXCommandsNamespace;
using TypedValuesTest::MakeIntValue;
using TypedValuesTest::MessageOf;
using TypedValuesTest::MinimalStrongType;
using TypedValuesTest::ScopedContractChecks;
using WeakValueVector = std::vector<std::shared_ptr<WeakValue>>;

struct Point
{
    int x = 0;
    int y = 0;
};

// The cast turns a negative index into a huge one, so at() throws out_of_range for it just as for
// an index past the end.
Point ElementOf(std::vector<Point>* points, int index)
{
    return points->at(static_cast<std::size_t>(index));
}

// A type of the test's own, named per test so that nothing stays registered.
class PointType : public StrongStandardType<Point>
{
public:
    // The flag lets one class play both kinds of type: one that has a value of its own for
    // undefined and one that refuses undefined.
    explicit PointType(const std::string& name, bool acceptsUndefined = true)
        : StrongStandardType<Point>(name, L"A point."), _acceptsUndefined(acceptsUndefined)
    {
        // Only the primitive element function is set. The non-primitive one stays unset, which
        // ElementFunctionsAndDefaults relies on.
        SetGetPrimitiveElementFromSTDVectorFunction(&ElementOf);
    }

    using StrongType<Point>::CreateWeakValueBase;
    using StrongType<Point>::GetBase;

private:
    std::uint64_t SizeOfImpl() const override { return sizeof(Point); }
    // The point (-1, -1) differs from the default (0, 0) and from the values the tests start with,
    // so it can only have come from here. When the type declines, the output stays untouched.
    bool GetFromUndefinedImpl(Point& value) const override
    {
        if (_acceptsUndefined)
        {
            value = Point{-1, -1};
        }
        return _acceptsUndefined;
    }

    bool _acceptsUndefined;
};

// Turns a weak value of the given int type into the point (n, n), or declines; counts its calls.
class FromIntStrategy : public ConversionStrategy<Point>
{
public:
    // The counters are references to locals of the test. They must outlive the strategy, and thus
    // the type that owns it, because the destructor still writes to one of them. The tests
    // therefore declare the counters before the type.
    FromIntStrategy(std::string fromType, int& calls, int& destroyed)
        : _fromType(std::move(fromType)), _calls(calls), _destroyed(destroyed)
    {
    }
    ~FromIntStrategy() override { ++_destroyed; }

private:
    // The count goes up before the decision, so a declined request counts as a call too. False
    // tells the caller to try the next strategy, and the output is written only on success.
    bool ConvertImpl(const WeakValue& from, Point& to) const override
    {
        ++_calls;
        void* data = nullptr;
        // Two reasons to decline: the value is not of the expected type, or it is but carries a
        // null pointer, which the next step would dereference.
        if (!from.GetData(_fromType, data) || data == nullptr)
        {
            return false;
        }
        // An int of 7 becomes the point (7, 7).
        const int n = *static_cast<const int*>(data);
        to = Point{n, n};
        return true;
    }
    const std::string& GetToTypeNameImpl(bool&) const override { return _fromType; }
    const std::string& GetFromTypeNameImpl() const override { return _fromType; }
    void* GetConversionFunctionPointerPrimitiveImpl() const override { return nullptr; }
    void* GetConversionFunctionPointerNonPrimitiveImpl() const override { return nullptr; }

    std::string _fromType;
    int& _calls;
    int& _destroyed;
};

// The vector lives on the heap and is passed on with true, unlike the stack data elsewhere that is
// passed with false, so no caller deletes it.
std::shared_ptr<WeakValue> MakeVectorValue(WeakValueVector elements)
{
    void* data = new WeakValueVector(std::move(elements));
    return std::make_shared<WeakValue>(data, WeakValue::GetVectorName(), true);
}

TEST(StrongType, ExtractTurnsTheUndefinedValueIntoTheTypesOwn)
{
    int calls = 0;
    int destroyed = 0;
    PointType accepting("ExtractUndefinedA");
    // A strategy is registered on purpose, so that the call count of 0 below says something.
    accepting.AddConversionStrategy(std::make_unique<FromIntStrategy>("", calls, destroyed));
    Point point{5, 5};
    EXPECT_TRUE(accepting.Extract(*WeakValue::CreateNullWeakValue(), point));
    EXPECT_EQ(point.x, -1);
    EXPECT_EQ(calls, 0) << "the undefined value never reaches the strategies";

    PointType declining("ExtractUndefinedD", false);
    // With the flag false, GetFromUndefinedImpl returns false and Extract reports failure instead
    // of making up a point.
    EXPECT_FALSE(declining.Extract(*WeakValue::CreateNullWeakValue(), point));
}

TEST(StrongType, ExtractReadsItsOwnTypeThenAsksStrategiesInOrder)
{
    int declinerCalls = 0;
    int converterCalls = 0;
    int lateCalls = 0;
    int destroyed = 0;
    // Carries the type name that the foreign value below is made with.
    MinimalStrongType other("ExtractOtherInt");
    PointType type("ExtractPoint");
    Point point;

    // A value of the type's own name is read directly. Two different coordinates would reveal
    // swapped or half-copied members.
    const std::shared_ptr<WeakValue> own = type.CreateWeakValueBase(Point{2, 3});
    EXPECT_TRUE(type.Extract(*own, point));
    EXPECT_EQ(point.x, 2);
    EXPECT_EQ(point.y, 3);

    // No strategy is registered yet, so a value of another type cannot be read. The same value
    // succeeds further down, which shows that the strategies make the difference.
    const std::shared_ptr<WeakValue> foreign = MakeIntValue("ExtractOtherInt", 7);
    EXPECT_FALSE(type.Extract(*foreign, point));

    // The order of these three calls matters. The first strategy expects another type and
    // declines, the second converts, and the third could convert as well but must not be asked, so
    // the counts end as 1, 1 and 0.
    type.AddConversionStrategy(std::make_unique<FromIntStrategy>("SomethingElse", declinerCalls, destroyed));
    type.AddConversionStrategy(
        std::make_unique<FromIntStrategy>("ExtractOtherInt", converterCalls, destroyed));
    type.AddConversionStrategy(std::make_unique<FromIntStrategy>("ExtractOtherInt", lateCalls, destroyed));
    EXPECT_TRUE(type.Extract(*foreign, point));
    EXPECT_EQ(point.x, 7);
    EXPECT_EQ(declinerCalls, 1);
    EXPECT_EQ(converterCalls, 1);
    EXPECT_EQ(lateCalls, 0);

    EXPECT_TRUE(type.Extract(*own, point));
    EXPECT_EQ(converterCalls, 1) << "a direct read needs no strategy";
    EXPECT_FALSE(type.GetBase(*foreign, point)) << "GetBase reads directly only";
}

TEST(StrongType, ExtractLooksThroughOneElementVectorsOnly)
{
    PointType type("ExtractVectorPoint");
    Point point;
    // A vector with a single element is read as that element, here (4, 4).
    EXPECT_TRUE(type.Extract(*MakeVectorValue({type.CreateWeakValueBase(Point{4, 4})}), point));
    EXPECT_EQ(point.x, 4);
    // With two elements there is no single point to choose, so the read fails instead of taking
    // the first.
    EXPECT_FALSE(type.Extract(
        *MakeVectorValue({type.CreateWeakValueBase(Point{1, 1}), type.CreateWeakValueBase(Point{2, 2})}),
        point));
}

TEST(StrongType, ReadingANullPointerFailsInsteadOfCopying)
{
    PointType type("NullReadPoint");
    void* data = nullptr;
    // The type name matches but there is no data behind it. A check of the name alone would let
    // the read dereference null.
    const WeakValue typedNull(data, "NullReadPoint", false);
    Point point{9, 9};
    EXPECT_FALSE(type.Extract(typedNull, point));
    // The failed read must leave the caller's point as it was, at 9.
    EXPECT_EQ(point.x, 9);

    // From here on the same read that just returned false throws a logic_error. Callers therefore
    // have to cope with both outcomes, depending on whether contract checks are on.
    ScopedContractChecks checks(true);
    EXPECT_EQ(MessageOf<std::logic_error>([&] { type.Extract(typedNull, point); }), "Unknown exception");
}

TEST(StrongType, CreatedValuesAreOwnedCopiesThatTheRegistryCanCopyAndDelete)
{
    PointType type("CreatedPoint");
    // The value has to own a copy, because the Point passed in is a temporary that is gone after
    // this statement.
    std::shared_ptr<WeakValue> value = type.CreateWeakValueBase(Point{1, 2});
    EXPECT_TRUE(value->OwnsData());
    EXPECT_EQ(value->GetRootName(), "CreatedPoint");

    // Duplicate gets only an untyped pointer and a name, so the registered type is what knows how
    // to copy the data. A different address with y still 2 shows a real copy.
    void* copy = StrongTypeBase::Duplicate(value->GetData(), "CreatedPoint");
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, value->GetData());
    EXPECT_EQ(static_cast<Point*>(copy)->y, 2);
    // The caller's pointer is set to null as well as freed, so it has to be passed as a variable
    // and a second delete through it cannot hit freed memory.
    StrongTypeBase::Delete(copy, "CreatedPoint");
    EXPECT_EQ(copy, nullptr);

    // DestructObject frees the object it is given, so the test keeps no pointer to it. Null is
    // accepted and does nothing.
    type.DestructObject(new Point());
    type.DestructObject(nullptr);
}

TEST(StrongType, NullPointersAreContractViolationsWhenCopyingOrDeleting)
{
    PointType type("NullCopyPoint");
    void* data = nullptr;
    // With no contract checks requested, null is tolerated: copying gives null and deleting does
    // nothing.
    EXPECT_EQ(StrongTypeBase::Duplicate(data, "NullCopyPoint"), nullptr);
    EXPECT_NO_THROW(StrongTypeBase::Delete(data, "NullCopyPoint"));

    // With checks on, both calls throw a logic_error for the same null, each with its own text.
    ScopedContractChecks checks(true);
    EXPECT_EQ(MessageOf<std::logic_error>([&] { StrongTypeBase::Duplicate(data, "NullCopyPoint"); }),
              "Unknown exception");
    EXPECT_EQ(MessageOf<std::logic_error>([&] { StrongTypeBase::Delete(data, "NullCopyPoint"); }),
              "Unexpected code path while deleting WeakValue.");
}

TEST(StrongType, DumpCarriesTheTypeNameAndTheGivenName)
{
    PointType type("DumpPoint");
    // An empty name adds neither text nor a space before the colon; "origin" adds both. No member
    // lines follow, since PointType supplies no dump data.
    EXPECT_EQ(type.Dump(Point{}, "").GetDumpString(), L"DumpPoint:\n");
    EXPECT_EQ(type.Dump(Point{}, "origin").GetDumpString(), L"DumpPoint origin:\n");
    EXPECT_TRUE(type.GetDumpData(Point{}).IsEmpty());

    std::shared_ptr<WeakValue> value = type.CreateWeakValueBase(Point{});
    EXPECT_EQ(type.DumpUsingWeakValue(value), L"DumpPoint:\n");
}

TEST(StrongType, DumpOfAValueThatCannotBeReadFails)
{
    MinimalStrongType other("DumpOtherInt");
    PointType type("DumpFailPoint");
    std::shared_ptr<WeakValue> foreign = MakeIntValue("DumpOtherInt", 1);
    std::shared_ptr<WeakValue> missing;
    // The loop goes over pointers so that each shared_ptr reaches the call itself and not as a
    // copy. One value has another type, the other is an empty pointer, and both must end in the
    // same message.
    for (std::shared_ptr<WeakValue>* value : {&foreign, &missing})
    {
        EXPECT_EQ(MessageOf<std::logic_error>([&] { type.DumpUsingWeakValue(*value); }),
                  "could not extract the strong type from the weakvalue");
    }
}

// A method is registered as a plain function pointer and cannot capture anything, so it reports
// what it saw through these globals.
Point* lastMethodTarget = nullptr;
int lastMethodX = 0;

// Saves x before overwriting it. The value 100 would show in the caller's point if the method had
// been given the original.
void RecordAndMove(Point* point)
{
    lastMethodTarget = point;
    lastMethodX = point->x;
    point->x = 100;
}

TEST(StrongType, RunMethodCallsTheFunctionOnACopy)
{
    PointType type("MethodPoint");
    // The cast erases the signature so that the function fits the common pointer type. It has to
    // be called as a function taking Point*, because a call through any other signature is
    // undefined behaviour.
    type.Register(StrongTypeMethod("move", L"Moves.", reinterpret_cast<QDXFunctionPointer>(&RecordAndMove)));
    Point point{3, 4};
    // The type and the method are both found by name. RecordAndMove returns nothing, so the result
    // has to be an untyped null value, not an empty pointer.
    const std::shared_ptr<WeakValue> result =
        StrongTypeBase::RunMethod(&point, "MethodPoint", "move", {WeakValue::CreateNullWeakValue()});
    EXPECT_TRUE(result->IsNull());
    EXPECT_TRUE(result->HasNoType());
    EXPECT_EQ(lastMethodX, 3);
    // Only the address is compared. The copy need not outlive the call, which is why x was saved
    // separately in lastMethodX.
    EXPECT_NE(lastMethodTarget, &point);
    EXPECT_EQ(point.x, 3) << "changes to the copy do not reach the data";
}

TEST(StrongType, RunMethodFailures)
{
    PointType type("MethodFailPoint");
    type.Register(StrongTypeMethod("move", L"Moves.", reinterpret_cast<QDXFunctionPointer>(&RecordAndMove)));
    // Registering a method without a function is allowed; the error comes only when it is run.
    type.Register(StrongTypeMethod("hollow", L"Has no function.", nullptr));
    Point point;
    // Fails at the lookup, with the message of the method manager.
    EXPECT_EQ(MessageOf<std::logic_error>(
                  [&] { StrongTypeBase::RunMethod(&point, "MethodFailPoint", "jump", {}); }),
              "Attempted to access a non-existent Method \"jump\".");
    // The method exists, but null data gives nothing to copy into a Point, so the function is not
    // reached.
    EXPECT_EQ(MessageOf<std::logic_error>(
                  [&] { StrongTypeBase::RunMethod(nullptr, "MethodFailPoint", "move", {}); }),
              "Error in RunMethodImpl: could not extract required type from data");
    // Data and name are both fine here, which leaves the null function as the only cause. It must
    // be caught before the call.
    EXPECT_EQ(MessageOf<std::logic_error>(
                  [&] { StrongTypeBase::RunMethod(&point, "MethodFailPoint", "hollow", {}); }),
              "Attempted to run the method \"hollow\", which has no function.");
}

TEST(StrongType, ElementFunctionsAndDefaults)
{
    PointType type("ElementPoint");
    // One function was set in the constructor and the other was not, so the second getter has to
    // return null.
    EXPECT_EQ(type.GetGetPrimitiveElementFromSTDVectorFunction(), &ElementOf);
    EXPECT_EQ(type.GetGetNonPrimitiveElementFromSTDVectorFunction(), nullptr);
    // An all-zero point is still a value and does not count as null.
    EXPECT_FALSE(type.IsNull(Point{}));
    EXPECT_EQ(type.GetDescription(), L"A point.");
    EXPECT_EQ(type.SizeOf(), sizeof(Point));
}

TEST(StrongType, ConversionStrategiesAreOwnedByTheType)
{
    // Declared outside the inner block because the strategies update the destroyed counter while
    // the type is being torn down.
    int calls = 0;
    int destroyed = 0;
    {
        PointType type("OwningPoint");
        type.AddConversionStrategy(std::make_unique<FromIntStrategy>("x", calls, destroyed));
        type.AddConversionStrategy(std::make_unique<FromIntStrategy>("y", calls, destroyed));
        // A null strategy is refused when added, so the loop over strategies does not meet one
        // later.
        EXPECT_EQ(MessageOf<std::invalid_argument>([&] { type.AddConversionStrategy(nullptr); }),
                  "Attempted to add an invalid ConversionStrategy pointer.");
        // Both strategies are still alive here. Leaving the block destroys the type and takes the
        // counter to 2, one for each strategy.
        EXPECT_EQ(destroyed, 0);
    }
    EXPECT_EQ(destroyed, 2);
}

// Accepts any weak value; used to fill the property manager.
class PlainProperty : public StrongTypePropertyImplBase
{
public:
    // The description is derived from the name, "size" giving "plain size", so a listing that
    // pairs names with the wrong descriptions is noticed. Widen can be used in this initializer
    // because it is static and needs no finished object.
    explicit PlainProperty(const std::string& name)
        : StrongTypePropertyImplBase(name, L"plain " + Widen(name))
    {
    }

private:
    // Widens character by character without decoding, which is enough for the ASCII names used in
    // these tests.
    static std::wstring Widen(const std::string& text) { return std::wstring(text.begin(), text.end()); }
    bool SetFromImpl(void*, const std::shared_ptr<const WeakValue>&) const override { return true; }
    void GetIntoImpl(const void*, std::shared_ptr<WeakValue>& value) const override
    {
        value = WeakValue::CreateNullWeakValue();
    }
    QDXFunctionPointer GetGetterFunctionPointerImpl() const override { return nullptr; }
    QDXFunctionPointer GetSetterFunctionPointerImpl() const override { return nullptr; }
    std::string GetTypeNameImpl() const override { return ""; }
};

// Ownership is decided by the address of the type, so the owner has to exist before the property
// is made and a type with an equal name would not do.
class OwnedProperty : public StrongNonPrimitiveTypePropertyBase
{
public:
    OwnedProperty(std::string name, const StrongTypeBase* owner) : _name(std::move(name)), _owner(owner) {}
    std::string GetName() const override { return _name; }
    std::wstring GetDescription() const override { return L"owned property"; }
    bool IsOwnedBy(const StrongTypeBase& type) const override { return &type == _owner; }

private:
    std::string _name;
    const StrongTypeBase* _owner;
};

// Names its owner by text, in contrast to OwnedProperty, so a mismatch can be reported with both
// type names.
class OwnedMethod : public StrongNonPrimitiveTypeMethod
{
public:
    OwnedMethod(std::string name, std::string owner) : _name(std::move(name)), _owner(std::move(owner)) {}
    std::string GetName() const override { return _name; }
    std::wstring GetDescription() const override { return L"owned method"; }
    std::string GetOwnerTypeName() const override { return _owner; }

private:
    std::string _name;
    std::string _owner;
};

class RecordingHelper : public IPropertyRegisterHelper
{
public:
    // Mutable because the interface declares the recording function const. The vector keeps the
    // order of the calls.
    mutable std::vector<std::string> names;
    void RegisterPropertyName(const std::string& name) const override { names.push_back(name); }
};

TEST(StrongStandardType, PropertyAndMethodNamesShareOneNameSpace)
{
    // Puts one member into each of the four managers: a property, a method, a non-primitive
    // property and a non-primitive method. A new name has to be checked against all of them, not
    // just against the manager it would go into.
    PointType type("MembersPoint");
    type.Register(StrongTypePropertyBase(new PlainProperty("size")));
    type.Register(StrongTypeMethod("grow", L"", nullptr));
    type.Register(new OwnedProperty("area", &type));
    type.Register(new OwnedMethod("spin", "MembersPoint"));

    struct Case
    {
        const char* name;
        bool asMethod;
        const char* message;
    };
    // Each row tries a name that is already taken. The message depends on what the new member is
    // and on the kind of member that holds the name; "spin" gives the same wording as "grow", so
    // the non-primitive kinds are not told apart.
    const Case cases[] = {
        {"size", true, "Attempt to register size as a method when there is a property with the same name."},
        {"area", true, "Attempt to register area as a method when there is a property with the same name."},
        {"size", false,
         "Attempt to register size as a property when there is another property with the same name."},
        {"grow", true,
         "Attempt to register grow as a method when there is another method with the same name."},
        {"spin", true,
         "Attempt to register spin as a method when there is another method with the same name."},
        {"grow", false, "Attempt to register grow as a property when there is a method with the same name."},
        {"spin", false, "Attempt to register spin as a property when there is a method with the same name."},
    };
    for (const Case& c : cases)
    {
        const std::string message = MessageOf<std::invalid_argument>(
            [&]
            {
                if (c.asMethod)
                {
                    type.Register(StrongTypeMethod(c.name, L"", nullptr));
                }
                else
                {
                    type.Register(StrongTypePropertyBase(new PlainProperty(c.name)));
                }
            });
        EXPECT_EQ(message, c.message) << "for " << c.name << (c.asMethod ? " as a method" : " as a property");
    }
    // Kept in a unique_ptr because a Register that throws does not take ownership. The caller
    // still has to free the object, and releasing it too early would leak it.
    auto kept = std::make_unique<OwnedMethod>("size", "MembersPoint");
    EXPECT_EQ(MessageOf<std::invalid_argument>([&] { type.Register(kept.get()); }),
              "Attempt to register size as a method when there is a property with the same name.");

    // Still one member in each manager: the refused registrations left nothing behind.
    EXPECT_EQ(type.GetPropertyManager().GetSize(), 1);
    EXPECT_EQ(type.GetMethodManager().GetSize(), 1);
    EXPECT_EQ(type.GetNonPrimitivePropertyManagerPointer()->GetSize(), 1);
    EXPECT_EQ(type.GetStrongTypeNonPrimitiveMethodManagerPointer()->GetSize(), 1);
}

TEST(StrongStandardType, NonPrimitiveMembersMustBeValidAndOwned)
{
    PointType type("OwnerPoint");
    // A second live type is needed because the property below refers to its owner by address.
    PointType stranger("StrangerPoint");
    // The casts choose the overload; a bare nullptr would fit both pointer versions of Register
    // and not compile.
    EXPECT_EQ(MessageOf<std::invalid_argument>(
                  [&] { type.Register(static_cast<StrongNonPrimitiveTypeMethod*>(nullptr)); }),
              "Attempt to Register an invalid StrongNonPrimitiveTypeMethodBase pointer.");
    EXPECT_EQ(MessageOf<std::invalid_argument>(
                  [&] { type.Register(static_cast<StrongNonPrimitiveTypePropertyBase*>(nullptr)); }),
              "Attempt to Register an invalid StrongNonPrimitiveTypePropertyBase pointer.");

    // The name "spin" is free on this type, so the owner is the only thing wrong. The unique_ptr
    // frees the method after Register has thrown.
    auto foreignMethod = std::make_unique<OwnedMethod>("spin", "StrangerPoint");
    EXPECT_EQ(
        MessageOf<std::invalid_argument>([&] { type.Register(foreignMethod.get()); }),
        "Attempt to Register an StrongNonPrimitiveTypeMethodBase with a mismatching owner type: method owner "
        "Type is StrangerPoint and strong type is OwnerPoint");
    // Differs from a valid property only in the owner's address. OwnedProperty offers no owner
    // name, so the message cannot give one.
    auto foreignProperty = std::make_unique<OwnedProperty>("area", &stranger);
    EXPECT_EQ(MessageOf<std::invalid_argument>([&] { type.Register(foreignProperty.get()); }),
              "Attempt to Register an StrongNonPrimitiveTypePropertyBase with a mismatching owner type.");
    // The checks come before the insertion, so both managers are still empty after four failed
    // attempts.
    EXPECT_EQ(type.GetNonPrimitivePropertyManagerPointer()->GetSize(), 0);
    EXPECT_EQ(type.GetStrongTypeNonPrimitiveMethodManagerPointer()->GetSize(), 0);
}

// Has a vector as its value type, which is what makes Register refuse non-primitive members.
class IntVectorType : public StrongStandardType<std::vector<int>>
{
public:
    IntVectorType() : StrongStandardType<std::vector<int>>("TestIntVector", L"ints") {}

private:
    std::uint64_t SizeOfImpl() const override { return sizeof(std::vector<int>); }
    bool GetFromUndefinedImpl(std::vector<int>&) const override { return false; }
};

TEST(StrongStandardType, VectorTypesTakeNoNonPrimitiveMembers)
{
    IntVectorType type;
    // Both members name this type as their owner, so the ownership check cannot be what rejects
    // them. They stay in unique_ptrs because the failing calls leave them with the caller.
    auto method = std::make_unique<OwnedMethod>("spin", "TestIntVector");
    auto property = std::make_unique<OwnedProperty>("area", &type);
    EXPECT_EQ(MessageOf<std::runtime_error>([&] { type.Register(method.get()); }),
              "Non-Primitive property cannot be registered to a strong vector type.");
    // The method above and this property share one message, although its text speaks of a
    // property.
    EXPECT_EQ(MessageOf<std::runtime_error>([&] { type.Register(property.get()); }),
              "Non-Primitive property cannot be registered to a strong vector type.");
}

TEST(StrongStandardType, MemberListingsKeepTheirOrders)
{
    PointType type("ListingPoint");
    type.Register(StrongTypePropertyBase(new PlainProperty("width")));
    type.Register(StrongTypePropertyBase(new PlainProperty("height")));
    type.Register(StrongTypeMethod("grow", L"", nullptr));
    type.Register(new OwnedProperty("area", &type));
    type.Register(new OwnedMethod("spin", "ListingPoint"));

    // An empty pointer is enough, since the listings come from the registered members and not from
    // a value.
    const std::shared_ptr<const WeakValue> unread;
    // Filled beforehand to show that the call replaces the contents of both vectors instead of
    // appending to them.
    std::vector<std::string> names{"stale"};
    std::vector<std::wstring> descriptions{L"stale"};
    type.GetPropertyNamesAndDescription(unread, names, descriptions);
    // Ordinary properties come first, sorted by name, so "height" precedes "width" although it was
    // registered later. Then follow the non-primitive property and the non-primitive method. The
    // ordinary method "grow" is left out.
    EXPECT_EQ(names, (std::vector<std::string>{"height", "width", "area", "spin"}));
    EXPECT_EQ(descriptions, (std::vector<std::wstring>{L"plain height", L"plain width", L"owned property",
                                                       L"owned method"}));

    RecordingHelper helper;
    type.RegisterPropertiesWith(helper, unread);
    // The helper is told about the ordinary properties only, so "area" and "spin" are missing here
    // although the listing above has them.
    EXPECT_EQ(helper.names, (std::vector<std::string>{"height", "width"}));

    EXPECT_EQ(type.GetStrongTypeProperty("width", nullptr).GetName(), "width");
    // "area" is registered, but as a non-primitive property, and this lookup searches just the
    // manager of ordinary ones.
    EXPECT_EQ(MessageOf<std::logic_error>([&] { type.GetStrongTypeProperty("area", nullptr); }),
              "Attempted to access a non-existent property \"area\".");
    // Both accessors must lead to the same manager, so a change made through one is visible
    // through the other.
    EXPECT_EQ(type.GetPropertyManagerPointer(), &type.GetPropertyManager());
}

} // namespace
