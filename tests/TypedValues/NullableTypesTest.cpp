// NullableTypesTest.cpp - The nullable strong types, their access functions and the template behind them.
#include "TestSupport.h"

#include "NullableTypes_QDX.h"
#include "RecordedFunction.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

using namespace QDXCommandsNamespace;
using QDXTesting::Recorded;
using TypedValuesTest::MessageOf;

// Tests Nullable<T> and the strong types built on it, from the copies a value makes up to reads
// from a WeakValue, recorded function pointers and error texts. Holding wraps a value and ValueOf
// unwraps it again, checking on the way that one is present. The four nullable types are reached
// through their GetInstance singletons or static functions. The last test instead builds a local
// pair of types, so that it can add conversion strategies to them step by step.
template <class T> Nullable<T> Holding(const T& value)
{
    Nullable<T> nullable;
    nullable = value;
    return nullable;
}

// An empty argument fails the expectation but does not stop the test; a value-initialised T comes
// back unless GetValue wrote to it. ASSERT_TRUE would not compile here, because it returns without
// a value.
template <class T> T ValueOf(const Nullable<T>& nullable)
{
    T value{};
    EXPECT_TRUE(nullable.GetValue(value));
    return value;
}

// Counts the copies of its value, to show which operations of Nullable copy the value and which do not.
struct Counted
{
    // Shared by all instances, so a test resets it right before the operation it measures.
    static inline int copies = 0;
    int value = 0;

    Counted() = default;
    explicit Counted(int v) : value(v) {}
    // Declaring the copy operations suppresses the implicit moves, so assigning from or
    // constructing from a temporary counts as a copy as well.
    Counted(const Counted& other) : value(other.value) { ++copies; }
    Counted& operator=(const Counted& other)
    {
        value = other.value;
        ++copies;
        return *this;
    }
};

// Each case runs one copy construction or one assignment and compares the counter with the
// expected number of copies.
TEST(Nullable, CopiesTheValueOnlyWhenThereIsOne)
{
    Nullable<Counted> empty;
    Nullable<Counted> holding;
    holding = Counted(4);

    struct Case
    {
        const char* label;
        bool byAssignment;
        // Points at one of the two locals above, which therefore have to outlive the table.
        const Nullable<Counted>* source;
        bool hasValue;
        int copies;
    };
    // An empty source costs no copy in either form, and a source holding 4 costs exactly one.
    const Case cases[] = {
        {"copy of empty", false, &empty, false, 0},
        {"copy of holding", false, &holding, true, 1},
        {"assignment of empty", true, &empty, false, 0},
        {"assignment of holding", true, &holding, true, 1},
    };
    for (const Case& c : cases)
    {
        std::unique_ptr<Nullable<Counted>> target;
        if (c.byAssignment)
        {
            // The target first holds 9, so assigning an empty source has to clear it and assigning
            // the other has to replace it with 4.
            target = std::make_unique<Nullable<Counted>>();
            *target = Counted(9);
            // Reset after the set-up, because storing Counted(9) has already been counted.
            Counted::copies = 0;
            *target = *c.source;
        }
        else
        {
            Counted::copies = 0;
            // Copy construction goes straight into new storage, so there is no older value to
            // replace.
            target = std::make_unique<Nullable<Counted>>(*c.source);
        }
        // Saved before GetValue runs below, since copying the value out to read would raise the
        // counter too.
        const int copies = Counted::copies;
        EXPECT_EQ(target->HasValue(), c.hasValue) << c.label;
        EXPECT_EQ(copies, c.copies) << c.label;
        // Starts at 1, which differs from both 4 and 9, so an untouched output can be told from a
        // written one.
        Counted read(1);
        EXPECT_EQ(target->GetValue(read), c.hasValue) << c.label;
        EXPECT_EQ(read.value, c.hasValue ? 4 : 1) << c.label << ": an empty Nullable leaves the output alone";
    }

    // A second name for the same object, so the assignment below has identical source and target.
    // The value must survive it.
    Nullable<Counted>& self = holding;
    Counted::copies = 0;
    holding = self;
    EXPECT_EQ(Counted::copies, 0) << "self-assignment copies nothing";
    EXPECT_TRUE(holding.HasValue());
}

// One row of expectations for a nullable type, next to the type it wraps.
struct Facts
{
    const StrongTypeBase* type;
    // The nullable record has to report this type's name as its underlying type.
    const StrongTypeBase* underlying;
    const char* name;
    const wchar_t* description;
    const char* docName;
    // Taken from sizeof in the table, because the layout depends on the compiler and its library.
    std::uint64_t size;
};

TEST(NullableTypes, EachTypeStatesItsConstants)
{
    // Building the rows calls GetInstance for the four types, so the instances exist before the
    // loop looks them up by name.
    const Facts all[] = {
        {&NullableBoolType::GetInstance(), &BoolType::GetInstance(), "Nullablebool", L"Nullable<bool>",
         "{bool or null}", sizeof(Nullable<bool>)},
        {&NullableIntType::GetInstance(), &IntType::GetInstance(), "Nullableint", L"Nullable<int>",
         "{int or null}", sizeof(Nullable<int>)},
        {&NullableDoubleType::GetInstance(), &DoubleType::GetInstance(), "Nullabledouble",
         L"Nullable<double>", "{double or null}", sizeof(Nullable<double>)},
        {&NullableWStringType::GetInstance(), &WStringType::GetInstance(), "NullableWString",
         L"Nullable<std::wstring>", "{WString or null}", sizeof(Nullable<std::wstring>)},
    };
    for (const Facts& facts : all)
    {
        const StrongTypeBase& type = *facts.type;
        EXPECT_EQ(type.GetName(), facts.name);
        // Compares addresses: the lookup has to return the singleton itself, not an equal object.
        EXPECT_EQ(StrongTypeBase::GetInstanceFromName(facts.name), &type) << facts.name;
        EXPECT_EQ(type.GetRootName(), facts.name);
        EXPECT_EQ(type.GetDescription(), facts.description) << facts.name;
        EXPECT_EQ(type.GetDocName(false), facts.docName);
        EXPECT_EQ(type.GetDocName(true), facts.docName);
        EXPECT_FALSE(type.IsESPrimitive()) << facts.name;
        EXPECT_FALSE(type.IsBoundByES()) << facts.name;
        EXPECT_EQ(type.SizeOf(), facts.size) << facts.name;
        // The record is used without a null check, so a nullable type lacking one would crash the
        // test here rather than fail it.
        EXPECT_EQ(type.GetNullableMethodsInterface()->GetUnderlyingTypeName(), facts.underlying->GetName());
        EXPECT_EQ(type.GetVectorMethodsInterface(), nullptr) << facts.name;
    }
}

TEST(NullableTypes, ExtractReadsThroughTheUnderlyingType)
{
    // Starts with 3, so the null read below has something to clear; success with an empty result
    // is the expected outcome.
    Nullable<int> number = Holding(3);
    EXPECT_TRUE(NullableIntType::Extract(*WeakValue::CreateNullWeakValue(), number));
    EXPECT_FALSE(number.HasValue());

    EXPECT_TRUE(NullableIntType::Extract(*CreateWeakValue(7), number));
    EXPECT_EQ(ValueOf(number), 7);

    // A value labelled with the nullable type's own name is refused. Reading goes through the
    // underlying int, so a WeakValue is expected to be null or to carry the underlying type.
    void* data = new Nullable<int>(Holding(9));
    const std::shared_ptr<WeakValue> nullableNamed = std::make_shared<WeakValue>(data, "Nullableint", true);
    number = Holding(1);
    EXPECT_FALSE(NullableIntType::Extract(*nullableNamed, number));
    EXPECT_EQ(ValueOf(number), 1) << "a failed read leaves the value alone";
    // The underlying int does not accept a double, and the nullable type adds no conversion of its
    // own.
    EXPECT_FALSE(NullableIntType::Extract(*CreateWeakValue(2.5), number));
}

TEST(NullableTypes, GetSkipsTheNullableUndefinedRule)
{
    Nullable<bool> flag;
    // Extract turns null into an empty Nullable, whereas Get hands the null to the underlying
    // bool. ValueOf therefore finds a value present, and that value is false.
    EXPECT_TRUE(NullableBoolType::Get(*WeakValue::CreateNullWeakValue(), flag));
    EXPECT_FALSE(ValueOf(flag));
}

TEST(NullableTypes, CreatedValuesUseTheUnderlyingTypeOrNull)
{
    // An empty Nullable becomes a plain null with no type name, so nothing in the result tells
    // that it came from a double.
    const std::shared_ptr<WeakValue> absent = CreateWeakValue(Nullable<double>());
    EXPECT_TRUE(absent->IsNull());
    EXPECT_TRUE(absent->HasNoType());

    const std::shared_ptr<WeakValue> present = CreateWeakValue(Holding(std::wstring(L"text")));
    // A present value is stored under the underlying name, which is why both the plain and the
    // nullable Extract below can read it.
    EXPECT_EQ(present->GetRootName(), "WString");
    std::wstring text;
    EXPECT_TRUE(Extract(*present, text));
    EXPECT_EQ(text, L"text");

    Nullable<std::wstring> back;
    EXPECT_TRUE(Extract(*present, back));
    EXPECT_EQ(ValueOf(back), L"text");
    // The argument's static type selects the overload; whether it holds a value plays no part.
    EXPECT_EQ(&GetInstance(back), &NullableWStringType::GetInstance());
    EXPECT_EQ(&GetInstance(Nullable<bool>()), &NullableBoolType::GetInstance());
    EXPECT_EQ(&GetInstance(Nullable<int>()), &NullableIntType::GetInstance());
    EXPECT_EQ(&GetInstance(Nullable<double>()), &NullableDoubleType::GetInstance());
}

TEST(NullableTypes, NullExactlyWhenEmpty)
{
    EXPECT_TRUE(NullableDoubleType::IsNullNonPrimitive(Nullable<double>()));
    // Zero is a value like any other; being null depends on presence alone.
    EXPECT_FALSE(NullableDoubleType::IsNullNonPrimitive(Holding(0.0)));
    EXPECT_TRUE(NullableIntType::CanGetFromUndefined());
    // The function returns a heap object that the caller has to delete.
    std::unique_ptr<Nullable<int>> undefined(NullableIntType::GetFromUndefinedNonPrimitive());
    EXPECT_FALSE(undefined->HasValue());
}

TEST(NullableTypes, DumpShowsOnlyTheTypeName)
{
    // The held 4 does not appear in the text. The string is heap allocated and belongs to the
    // caller.
    std::unique_ptr<std::wstring> text(NullableIntType::DumpESNonPrimitive(Holding(4)));
    EXPECT_EQ(*text, L"Nullableint:\n");
}

// Calls the functions through the pointers kept in the type's records, instead of naming the
// static functions directly.
TEST(NullableTypes, StandardRecordsHoldTheNonPrimitiveVariants)
{
    using Value = Nullable<bool>;
    const StrongTypeBase& type = NullableBoolType::GetInstance();
    // The template argument states the signature used for the call, so it has to match the
    // recorded variant: heap pointers and const references here, although the underlying bool is
    // primitive.
    const std::unique_ptr<Value> fromUndefined(Recorded<Value* (*)()>(
        type.GetInitializeFromUndefinedFunctionInterface()->GetGetFromUndefinedFunctionPointer())());
    EXPECT_FALSE(fromUndefined->HasValue());
    const auto isNull =
        Recorded<bool (*)(const Value&)>(type.GetIsNullFunctionInterface()->GetIsNullFunctionPointer());
    EXPECT_TRUE(isNull(Value()));
    // A held false is still present, so it must not count as null.
    EXPECT_FALSE(isNull(Holding(false)));
    const std::unique_ptr<std::wstring> dump(Recorded<std::wstring* (*)(const Value&)>(
        type.GetStrongTypeFunctionsInterface()->GetDumpFunctionPointer())(Holding(true)));
    EXPECT_EQ(*dump, L"Nullablebool:\n");
    // Asserted rather than expected, because the next statement calls through the pointer.
    ASSERT_NE(type.GetStrongTypeFunctionsInterface()->GetDestructorFunctionPointer(), nullptr);
    // The recorded destructor takes over the new object, so the test must not delete it again.
    Recorded<void (*)(Value*)>(type.GetStrongTypeFunctionsInterface()->GetDestructorFunctionPointer())(
        new Value(Holding(true)));
    std::vector<Value> values{Value(), Holding(true)};
    const auto element = NullableBoolType::GetInstance().GetGetNonPrimitiveElementFromSTDVectorFunction();
    ASSERT_NE(element, nullptr);
    // Index 1 is the element holding true. The function returns a heap copy, which the temporary
    // unique_ptr frees after the comparison.
    EXPECT_EQ(ValueOf(*std::unique_ptr<Value>(element(&values, 1))), true);
}

// The signatures in the nullable record depend on the underlying type: int travels by value, while
// a wide string is set by const reference and read as a heap copy.
TEST(NullableTypes, NullableRecordFollowsTheUnderlyingKind)
{
    const NullableMethodsInterface* ints = NullableIntType::GetInstance().GetNullableMethodsInterface();
    ASSERT_NE(ints, nullptr);
    EXPECT_EQ(NullableIntType::GetInstance().GetNullableMethodsInterface(), ints) << "the record is kept";
    // The record creates the object as void*, and it starts out empty. The steps below depend on
    // their order: set 4, see it present, read it back, destroy it.
    void* number = Recorded<void* (*)()>(ints->GetCreateNullableObjectFunctionPointer())();
    const auto* nullable = static_cast<const Nullable<int>*>(number);
    const auto hasValue = Recorded<bool (*)(const Nullable<int>*)>(ints->GetHasValueFunctionPointer());
    EXPECT_FALSE(hasValue(nullable));
    Recorded<void (*)(Nullable<int>*, int)>(ints->GetSetValueFunctionPointer())(
        static_cast<Nullable<int>*>(number), 4);
    EXPECT_TRUE(hasValue(nullable));
    EXPECT_EQ(Recorded<int (*)(const Nullable<int>*)>(ints->GetGetValueFunctionPointer())(nullable), 4);
    // Ends the life of the object, so neither number nor nullable may be used after this call.
    ints->GetDestructNullableObjectFunctionPointer()(number);
    EXPECT_TRUE(ints->GetNullableElementIsESPrimitive());
    EXPECT_EQ(ints->GetUnderlyingTypeName(), "int");

    const NullableMethodsInterface* texts = NullableWStringType::GetInstance().GetNullableMethodsInterface();
    ASSERT_NE(texts, nullptr);
    Nullable<std::wstring> text;
    EXPECT_FALSE(
        Recorded<bool (*)(const Nullable<std::wstring>*)>(texts->GetHasValueFunctionPointer())(&text));
    Recorded<void (*)(Nullable<std::wstring>*, const std::wstring&)>(texts->GetSetValueFunctionPointer())(
        &text, L"words");
    EXPECT_EQ(ValueOf(text), L"words");
    // Reading the string yields a separate heap copy, owned here by the unique_ptr.
    const std::unique_ptr<std::wstring> read(Recorded<std::wstring* (*)(const Nullable<std::wstring>*)>(
        texts->GetGetValueFunctionPointer())(&text));
    EXPECT_EQ(*read, L"words");
    EXPECT_FALSE(texts->GetNullableElementIsESPrimitive());
    EXPECT_EQ(texts->GetUnderlyingTypeName(), "WString");
}

TEST(NullableTypes, AccessFunctionsCreateSetAndReadObjects)
{
    // The same life cycle as through the record, but calling the static functions by name.
    void* object = NullableIntType::CreateNullableObject();
    auto* nullable = static_cast<Nullable<int>*>(object);
    EXPECT_FALSE(NullableIntType::NullableHasValue(nullable));
    NullableIntType::SetNullableValuePrimitive(nullable, 5);
    EXPECT_TRUE(NullableIntType::NullableHasValue(nullable));
    EXPECT_EQ(NullableIntType::GetNullableValuePrimitive(nullable), 5);
    // The heap-copy variant also works for a type whose underlying type is primitive, so both
    // forms of reading are available for int.
    std::unique_ptr<int> copy(NullableIntType::GetNullableValueNonPrimitive(nullable));
    EXPECT_EQ(*copy, 5);
    NullableIntType::DestructNullableObject(object);
    // Destroying a null pointer is accepted and does nothing visible, unlike the reads and writes,
    // which throw on null.
    NullableIntType::DestructNullableObject(nullptr);

    Nullable<std::wstring> text;
    NullableWStringType::SetNullableValueNonPrimitive(&text, L"set");
    std::unique_ptr<std::wstring> read(NullableWStringType::GetNullableValueNonPrimitive(&text));
    EXPECT_EQ(*read, L"set");
}

TEST(NullableTypes, AccessFunctionFailures)
{
    // Captured by reference in the lambdas that read from an object without a value.
    const Nullable<int> empty;
    struct Case
    {
        const char* label;
        // Filled while the table is being built: the failing calls run in the initialisers, and
        // the loop merely compares texts.
        std::string message;
        const char* expected;
    };
    // The two read functions share one text for a null pointer, and so do the two write functions.
    // A delete in a lambda takes effect only if the call returns instead of throwing.
    const Case cases[] = {
        {"has-value of null",
         MessageOf<std::runtime_error>([] { NullableIntType::NullableHasValue(nullptr); }),
         "NULL pointer in NullableHasValue"},
        {"primitive read of null",
         MessageOf<std::runtime_error>([] { NullableIntType::GetNullableValuePrimitive(nullptr); }),
         "NULL pointer in GetNullableValuePrimitive"},
        {"object read of null",
         MessageOf<std::runtime_error>([] { delete NullableIntType::GetNullableValueNonPrimitive(nullptr); }),
         "NULL pointer in GetNullableValuePrimitive"},
        {"primitive read of empty",
         MessageOf<std::runtime_error>([&] { NullableIntType::GetNullableValuePrimitive(&empty); }),
         "Attempted to get non-existent value from a Nullable object."},
        {"object read of empty",
         MessageOf<std::runtime_error>([&] { delete NullableIntType::GetNullableValueNonPrimitive(&empty); }),
         "Attempted to get non-existent value from a Nullable object."},
        {"object write through null",
         MessageOf<std::runtime_error>([] { NullableIntType::SetNullableValueNonPrimitive(nullptr, 1); }),
         "NULL pointer in SetNullableValueNonPrimitive"},
        {"primitive write through null",
         MessageOf<std::runtime_error>([] { NullableIntType::SetNullableValuePrimitive(nullptr, 1); }),
         "NULL pointer in SetNullableValueNonPrimitive"},
        {"element of null vector",
         MessageOf<std::runtime_error>(
             [] { delete NullableIntType::GetNonPrimitiveElementFromSTDVector(nullptr, 0); }),
         "NULL pointer in GetNonPrimitiveElementFromSTDVector"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.message, c.expected) << c.label;
    }
}

TEST(NullableTypes, ElementFunctionCopiesNullables)
{
    std::vector<Nullable<int>> values{Nullable<int>(), Holding(6)};
    // Copies the element at index 1, so the result is independent of the vector.
    std::unique_ptr<Nullable<int>> copy(NullableIntType::GetNonPrimitiveElementFromSTDVector(&values, 1));
    EXPECT_EQ(ValueOf(*copy), 6);
    // Index 2 equals the size, the first position out of range.
    EXPECT_THROW(NullableIntType::GetNonPrimitiveElementFromSTDVector(&values, 2), std::runtime_error);
}

// A counter of the test's own with a strategy that reads the length of wide strings, and the nullable
// type built on it with a strategy of its own, to show where each is asked.
class CounterType : public StrongStandardType<long>
{
public:
    // The nullable type derives its own name and its doc name from "TestCounter".
    CounterType() : StrongStandardType<long>("TestCounter", L"counts") {}

private:
    std::uint64_t SizeOfImpl() const override { return sizeof(long); }
    bool GetFromUndefinedImpl(long& value) const override
    {
        // A value that is neither empty nor a text length, so a null read wrongly passed to this
        // type would show up as a present -1.
        value = -1;
        return true;
    }
};

// Serves both levels of the test: T is long for the counter and Nullable<long> for the nullable
// type.
template <class T> class FromTextStrategy : public ConversionStrategy<T>
{
public:
    // Takes a plain function pointer, so a lambda passed in must not capture anything.
    explicit FromTextStrategy(T (*convert)(const std::wstring&)) : _convert(convert) {}

private:
    bool ConvertImpl(const WeakValue& from, T& to) const override
    {
        std::wstring text;
        // A source that cannot be read as text is declined, and the output stays as it was.
        if (!WStringType::Get(from, text))
        {
            return false;
        }
        to = _convert(text);
        return true;
    }
    // Returns a reference, so a member has to back it; a local string would dangle.
    const std::string& GetToTypeNameImpl(bool&) const override { return _unused; }
    const std::string& GetFromTypeNameImpl() const override { return _unused; }
    void* GetConversionFunctionPointerPrimitiveImpl() const override { return nullptr; }
    void* GetConversionFunctionPointerNonPrimitiveImpl() const override { return nullptr; }

    T (*_convert)(const std::wstring&);
    std::string _unused;
};

// Works on the counter it is given, not on a copy: a strategy added to the counter later still
// takes effect. The counter therefore has to outlive this object.
class NullableCounterType : public StrongNullableType<long>
{
public:
    explicit NullableCounterType(const CounterType& counter)
        : StrongNullableType<long>(counter, L"maybe counts")
    {
    }

private:
    std::uint64_t SizeOfImpl() const override { return sizeof(Nullable<long>); }
    // Accepts undefined as an empty value, where the counter's own rule would answer -1.
    bool GetFromUndefinedImpl(Nullable<long>& value) const override
    {
        value = Nullable<long>();
        return true;
    }
};

TEST(StrongNullableType, ReadsThroughTheUnderlyingStrategiesBeforeItsOwn)
{
    // Declared before nullable, so it is destroyed after it.
    CounterType counter;
    NullableCounterType nullable(counter);
    EXPECT_EQ(nullable.GetName(), "NullableTestCounter");
    EXPECT_EQ(nullable.GetDocName(false), "{TestCounter or null}");

    const std::shared_ptr<WeakValue> text = CreateWeakValue(std::wstring(L"four"));
    Nullable<long> value;
    // Neither type has a strategy yet, so text cannot be read.
    EXPECT_FALSE(nullable.Extract(*text, value));

    // This strategy answers with an empty value, which differs from anything the counter's
    // strategy returns and so reveals which one was asked.
    nullable.AddConversionStrategy(std::make_unique<FromTextStrategy<Nullable<long>>>(
        [](const std::wstring&) { return Nullable<long>(); }));
    // Gives the read something to clear; otherwise an empty result could be the initial state.
    value = 9L;
    EXPECT_TRUE(nullable.Extract(*text, value));
    EXPECT_FALSE(value.HasValue()) << "the nullable type's own strategy answers when the underlying cannot";

    // Both types now have a strategy for text. "four" has four characters, so 4 shows that the
    // counter's was used, where the other would have left the value empty.
    counter.AddConversionStrategy(std::make_unique<FromTextStrategy<long>>(
        [](const std::wstring& t) { return static_cast<long>(t.size()); }));
    EXPECT_TRUE(nullable.Extract(*text, value));
    EXPECT_EQ(ValueOf(value), 4L) << "the underlying strategies come first";

    // The value still holds 4 from the read above, so being empty afterwards is the work of this
    // call.
    EXPECT_TRUE(nullable.Extract(*WeakValue::CreateNullWeakValue(), value));
    EXPECT_FALSE(value.HasValue()) << "undefined is absent, not the underlying undefined value";
}

} // namespace
