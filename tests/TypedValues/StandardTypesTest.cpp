// StandardTypesTest.cpp - The five standard strong types and the singleton pattern they share.
#include "RecordedFunction.h"
#include "TestSupport.h"

#include "StandardTypes_QDX.h"
#include "VRMError.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

namespace
{

using namespace QDXCommandsNamespace;
using QDXTesting::Recorded;
using TypedValuesTest::MessageOf;

// What every standard type must state about itself.
struct Facts
{
    const StrongTypeBase* type;
    const char* name;
    const wchar_t* description;
    // Also the expected answer of IsBoundByES, which agrees with IsESPrimitive for the five types.
    bool primitive;
    // Expected SizeOf in bytes; the row for uintptr_t states a literal 8 instead of a sizeof.
    std::uint64_t size;
};

// Calling GetInstance for each row creates the singletons, so the lookup by name in the test finds
// them. The rows point to those instances and own nothing.
std::vector<Facts> AllFacts()
{
    return {
        {&BoolType::GetInstance(), "bool", L"Primitive bool type", true, sizeof(bool)},
        {&IntType::GetInstance(), "int", L"Primitive int type", true, sizeof(int)},
        {&DoubleType::GetInstance(), "double", L"Primitive double type", true, sizeof(double)},
        {&WStringType::GetInstance(), "WString", L"Standard library wstring.", false, sizeof(std::wstring)},
        {&UIntPtrType::GetInstance(), "uintptr_t", L"Unsigned integer for pointer type", false, 8},
    };
}

TEST(StandardTypes, EachTypeStatesItsConstants)
{
    for (const Facts& facts : AllFacts())
    {
        const StrongTypeBase& type = *facts.type;
        EXPECT_EQ(type.GetName(), facts.name);
        // Addresses are compared, so the registry has to hand out the singleton itself.
        EXPECT_EQ(StrongTypeBase::GetInstanceFromName(facts.name), &type) << facts.name;
        EXPECT_EQ(type.GetDescription(), facts.description) << facts.name;
        EXPECT_EQ(type.IsESPrimitive(), facts.primitive) << facts.name;
        EXPECT_EQ(type.IsBoundByES(), facts.primitive) << facts.name;
        EXPECT_EQ(type.SizeOf(), facts.size) << facts.name;
        EXPECT_EQ(type.GetDocName(true), facts.name);
        EXPECT_EQ(type.GetRootName(), facts.name);
        // None of the five carries a nullable or vector record, nor any properties or methods.
        EXPECT_EQ(type.GetNullableMethodsInterface(), nullptr) << facts.name;
        EXPECT_EQ(type.GetVectorMethodsInterface(), nullptr) << facts.name;
        EXPECT_EQ(type.GetPropertyManagerPointer()->GetSize(), 0) << facts.name;
        EXPECT_EQ(type.GetMethodManager().GetSize(), 0) << facts.name;
    }
    // Repeated calls return the same object. The two lines after it check that the name is also
    // available from the class without an instance.
    EXPECT_EQ(&BoolType::GetInstance(), &BoolType::GetInstance());
    EXPECT_EQ(BoolType::GetName(), "bool");
    EXPECT_EQ(UIntPtrType::GetName(), "uintptr_t");
}

// Checks that a type's records hold the function variants of its kind by calling them and
// comparing with the static functions. It returns void because the ASSERT macros need that; a
// failed one leaves this helper, and the caller goes on with the next type.
template <class Type> void ExpectRecordsOfKind(bool primitive)
{
    const StrongTypeBase& type = Type::GetInstance();
    const std::string name = type.GetName();
    const InitializeFromUndefinedFunctionInterface* undefined =
        type.GetInitializeFromUndefinedFunctionInterface();
    const IsNullFunctionInterface* isNull = type.GetIsNullFunctionInterface();
    const StrongTypeFunctionsInterface* functions = type.GetStrongTypeFunctionsInterface();
    ASSERT_NE(undefined, nullptr) << name;
    ASSERT_NE(isNull, nullptr) << name;
    ASSERT_NE(functions, nullptr) << name;
    // A second request has to return the same record, so pointers to it stay usable.
    EXPECT_EQ(type.GetStrongTypeFunctionsInterface(), functions) << "the record is kept, for " << name;

    using T = typename Type::ValueType;
    // Value-initialised: false, 0, 0.0 or an empty string, according to T.
    const T sample{};
    // An ordinary if, so both branches are compiled for each type. The primitive and the
    // non-primitive static functions must therefore both exist, even where a type records just one
    // set.
    if (primitive)
    {
        // Primitives are returned and passed by value, and the signature given to Recorded has to
        // say so.
        EXPECT_EQ(Recorded<T (*)()>(undefined->GetGetFromUndefinedFunctionPointer())(),
                  Type::GetFromUndefinedPrimitive())
            << name;
        EXPECT_FALSE(Recorded<bool (*)(T)>(isNull->GetIsNullFunctionPointer())(sample)) << name;
        // Both dumps are heap strings owned by the caller, hence a unique_ptr around each.
        const std::unique_ptr<std::wstring> dump(
            Recorded<std::wstring* (*)(T)>(functions->GetDumpFunctionPointer())(sample));
        EXPECT_EQ(*dump, *std::unique_ptr<std::wstring>(Type::DumpESPrimitive(sample))) << name;
        // Values passed by value leave nothing on the heap to delete.
        EXPECT_EQ(functions->GetDestructorFunctionPointer(), nullptr) << name;
    }
    else
    {
        // The other kind returns a heap object from undefined and takes its arguments by const
        // reference.
        const std::unique_ptr<T> fromUndefined(
            Recorded<T* (*)()>(undefined->GetGetFromUndefinedFunctionPointer())());
        EXPECT_EQ(*fromUndefined, *std::unique_ptr<T>(Type::GetFromUndefinedNonPrimitive())) << name;
        EXPECT_FALSE(Recorded<bool (*)(const T&)>(isNull->GetIsNullFunctionPointer())(sample)) << name;
        const std::unique_ptr<std::wstring> dump(
            Recorded<std::wstring* (*)(const T&)>(functions->GetDumpFunctionPointer())(sample));
        EXPECT_EQ(*dump, *std::unique_ptr<std::wstring>(Type::DumpESNonPrimitive(sample))) << name;
        // Asserted because the call below goes through this pointer.
        ASSERT_NE(functions->GetDestructorFunctionPointer(), nullptr) << name;
        // A leak or a wrong delete shows under ASan.
        Recorded<void (*)(T*)>(functions->GetDestructorFunctionPointer())(new T(sample));
    }
}

TEST(StandardTypes, RecordsHoldTheVariantOfTheirKind)
{
    // The flag has to agree with the primitive column of AllFacts; a wrong one would call a
    // recorded function with the wrong signature.
    ExpectRecordsOfKind<BoolType>(true);
    ExpectRecordsOfKind<IntType>(true);
    ExpectRecordsOfKind<DoubleType>(true);
    ExpectRecordsOfKind<WStringType>(false);
    ExpectRecordsOfKind<UIntPtrType>(false);
}

TEST(StandardTypes, ElementFunctionsOfTheirKind)
{
    std::vector<int> numbers{5, 7};
    // Each kind offers one element function and returns null for the other, so a caller can tell
    // from the pointer which form applies.
    const auto intElement = IntType::GetInstance().GetGetPrimitiveElementFromSTDVectorFunction();
    ASSERT_NE(intElement, nullptr);
    EXPECT_EQ(intElement(&numbers, 1), 7);
    EXPECT_EQ(IntType::GetInstance().GetGetNonPrimitiveElementFromSTDVectorFunction(), nullptr);
    std::vector<std::wstring> texts{L"a", L"b"};
    const auto textElement = WStringType::GetInstance().GetGetNonPrimitiveElementFromSTDVectorFunction();
    ASSERT_NE(textElement, nullptr);
    // The element is a heap copy, freed by the temporary unique_ptr.
    EXPECT_EQ(*std::unique_ptr<std::wstring>(textElement(&texts, 1)), L"b");
    EXPECT_EQ(WStringType::GetInstance().GetGetPrimitiveElementFromSTDVectorFunction(), nullptr);
}

TEST(StandardTypes, UndefinedReadsAsTheTypesEmptyValue)
{
    const std::shared_ptr<WeakValue> undefined = WeakValue::CreateNullWeakValue();
    // The variables start with something other than the empty value, so a read that reports
    // success without writing would be noticed.
    bool flag = true;
    int number = 5;
    double real = 5.5;
    std::wstring text = L"old";
    std::uint64_t address = 5;
    EXPECT_TRUE(BoolType::Extract(*undefined, flag));
    EXPECT_TRUE(IntType::Extract(*undefined, number));
    EXPECT_TRUE(DoubleType::Extract(*undefined, real));
    EXPECT_TRUE(WStringType::Extract(*undefined, text));
    EXPECT_TRUE(UIntPtrType::Extract(*undefined, address));
    EXPECT_FALSE(flag);
    EXPECT_EQ(number, 0);
    EXPECT_EQ(real, 0.0);
    EXPECT_EQ(text, L"");
    EXPECT_EQ(address, 0u);
    // Extract has just accepted the same null value; Get refuses it.
    EXPECT_FALSE(BoolType::Get(*undefined, flag)) << "Get has no undefined rule";

    EXPECT_TRUE(BoolType::CanGetFromUndefined());
    EXPECT_TRUE(WStringType::CanGetFromUndefined());
    EXPECT_EQ(IntType::GetFromUndefinedPrimitive(), 0);
    // The non-primitive form returns a heap object, which the caller deletes.
    std::unique_ptr<std::wstring> heapText(WStringType::GetFromUndefinedNonPrimitive());
    EXPECT_EQ(*heapText, L"");
}

TEST(StandardTypes, FreeOverloadsReachTheTypeOfTheValue)
{
    struct Case
    {
        std::shared_ptr<WeakValue> value;
        const char* typeName;
    };
    // The argument's type selects the overload, so the string and the address are spelled with
    // their types. A bare 255 would be an int and would get the name "int".
    const Case cases[] = {
        {CreateWeakValue(true), "bool"},
        {CreateWeakValue(3), "int"},
        {CreateWeakValue(2.5), "double"},
        {CreateWeakValue(std::wstring(L"text")), "WString"},
        {CreateWeakValue(std::uint64_t{255}), "uintptr_t"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.value->GetRootName(), c.typeName);
        // The created WeakValue owns its data, so it does not depend on the temporary it was made
        // from.
        EXPECT_TRUE(c.value->OwnsData()) << c.typeName;
    }
    int number = 0;
    std::wstring text;
    std::uint64_t address = 0;
    // The indices follow the order of the table: 1 is the int, 2 the double, 3 the text and 4 the
    // address. Reordering the rows breaks these reads.
    EXPECT_TRUE(Extract(*cases[1].value, number));
    EXPECT_TRUE(Extract(*cases[3].value, text));
    EXPECT_TRUE(Extract(*cases[4].value, address));
    EXPECT_EQ(number, 3);
    EXPECT_EQ(text, L"text");
    EXPECT_EQ(address, 255u);
    EXPECT_FALSE(Extract(*cases[2].value, number)) << "a double is no int without a strategy";
    EXPECT_FALSE(IntType::Get(*cases[2].value, number));

    // The arguments serve just to pick an overload; their values do not matter.
    EXPECT_EQ(&GetInstance(bool()), &BoolType::GetInstance());
    EXPECT_EQ(&GetInstance(int()), &IntType::GetInstance());
    EXPECT_EQ(&GetInstance(double()), &DoubleType::GetInstance());
    EXPECT_EQ(&GetInstance(std::wstring()), &WStringType::GetInstance());
    EXPECT_EQ(&GetInstance(std::uint64_t()), &UIntPtrType::GetInstance());
}

TEST(StandardTypes, NoValueIsNull)
{
    // Zero, false and the empty string are ordinary values, not nulls.
    EXPECT_FALSE(IntType::IsNullPrimitive(0));
    EXPECT_FALSE(BoolType::IsNullPrimitive(false));
    EXPECT_FALSE(WStringType::IsNullNonPrimitive(L""));
    EXPECT_FALSE(UIntPtrType::IsNullNonPrimitive(0));
    EXPECT_EQ(IntType::GetNullPointer(), nullptr);
}

TEST(StandardTypes, DumpsShowTheTypeNameAndOnlyTheAddressAsData)
{
    // Takes ownership of the heap string: it copies the text before deleting it, so the result can
    // be compared.
    const auto dump = [](std::wstring* text)
    {
        const std::wstring copy = *text;
        delete text;
        return copy;
    };
    EXPECT_EQ(dump(BoolType::DumpESPrimitive(true)), L"bool:\n");
    EXPECT_EQ(dump(IntType::DumpESPrimitive(-4)), L"int:\n");
    EXPECT_EQ(dump(DoubleType::DumpESPrimitive(1.5)), L"double:\n");
    EXPECT_EQ(dump(WStringType::DumpESNonPrimitive(L"text")), L"WString:\n");
    // The address is written as 16 upper-case hexadecimal digits with leading zeros, so 255
    // becomes 00000000000000FF.
    EXPECT_EQ(dump(UIntPtrType::DumpESNonPrimitive(255)),
              L"uintptr_t:\n  Pointer Address: 0x00000000000000FF\n");
    // Uses all 64 bits, so cutting the address to 32 bits would lose the upper half FEDCBA98 and
    // fail.
    EXPECT_EQ(dump(UIntPtrType::DumpESNonPrimitive(0xFEDCBA9876543210u)),
              L"uintptr_t:\n  Pointer Address: 0xFEDCBA9876543210\n");
    EXPECT_EQ(BoolType::GetInstance().Dump(false, "").GetDumpString(), L"bool:\n");

    std::shared_ptr<WeakValue> address = CreateWeakValue(std::uint64_t{16});
    // Reaches the same text through a WeakValue, where 16 reads as hexadecimal 10.
    EXPECT_EQ(UIntPtrType::GetInstance().DumpUsingWeakValue(address),
              L"uintptr_t:\n  Pointer Address: 0x0000000000000010\n");
}

TEST(StandardTypes, DestructorFunctionDeletesHeapValues)
{
    WStringType::DestructorFunction(new std::wstring(L"gone"));
    // A null pointer is accepted, as with delete.
    WStringType::DestructorFunction(nullptr);
    UIntPtrType::DestructorFunction(new std::uint64_t(1));
}

// Fetches the text the standard library gives for a bad index, because the wording differs between
// libraries and cannot be written out as a constant.
std::string OutOfRangeText(std::size_t index)
{
    try
    {
        // Two elements, like the vector in the test that uses this helper. Some libraries put the
        // size in the message, so the two have to stay equal.
        std::vector<int>(2).at(index);
    }
    catch (const std::out_of_range& error)
    {
        return error.what();
    }
    // Reached when at() does not throw; the marker then fails the comparison.
    return "<in range>";
}

TEST(StandardTypes, PrimitiveElementFunctionChecksItsVectorAndIndex)
{
    std::vector<int> numbers{10, 20};
    EXPECT_EQ(IntType::GetPrimitiveElementFromSTDVector(&numbers, 1), 20);
    // std::vector<bool> packs its elements as bits and returns proxies, so reading a bool takes a
    // path of its own.
    std::vector<bool> flags{false, true};
    EXPECT_TRUE(BoolType::GetPrimitiveElementFromSTDVector(&flags, 1));

    for (int index : {2, -1})
    {
        // Cast to std::size_t, -1 becomes the largest value of that type, so a negative index is
        // out of range in the same way as 2.
        const std::string expected = OutOfRangeText(static_cast<std::size_t>(index));
        // std::out_of_range does not derive from std::runtime_error, so the function has to
        // translate the exception while keeping its text.
        EXPECT_EQ(MessageOf<std::runtime_error>(
                      [&] { IntType::GetPrimitiveElementFromSTDVector(&numbers, index); }),
                  expected)
            << "index " << index;
    }
    EXPECT_EQ(MessageOf<std::runtime_error>([] { IntType::GetPrimitiveElementFromSTDVector(nullptr, 0); }),
              "NULL pointer in GetPrimitiveElementFromSTDVector");
}

TEST(StandardTypes, NonPrimitiveElementFunctionCopiesTheElement)
{
    std::vector<std::wstring> texts{L"first", L"second"};
    std::unique_ptr<std::wstring> copy(WStringType::GetNonPrimitiveElementFromSTDVector(&texts, 1));
    EXPECT_EQ(*copy, L"second");
    // A different address shows that the result is a copy and not a pointer into the vector.
    EXPECT_NE(copy.get(), &texts[1]);
    EXPECT_EQ(
        MessageOf<std::runtime_error>([] { WStringType::GetNonPrimitiveElementFromSTDVector(nullptr, 0); }),
        "NULL pointer in GetNonPrimitiveElementFromSTDVector");
    std::vector<std::uint64_t> addresses{1};
    // Index 1 equals the size of this vector, just past its end.
    EXPECT_THROW(UIntPtrType::GetNonPrimitiveElementFromSTDVector(&addresses, 1), std::runtime_error);
}

// A type on the same pattern that forgets its element function and declines undefined; its null test
// throws what the test asks for. The instance is released again, so the name leaves the registry.
template <bool Primitive> class Forgetful final : public StrongTypeSingleton<Forgetful<Primitive>, int>
{
    using Singleton = StrongTypeSingleton<Forgetful<Primitive>, int>;

public:
    // Decides which of the two element functions the singleton demands.
    static constexpr bool IsESPrimitiveType = Primitive;
    // The error messages name the type by this word followed by "Type", while the registry uses
    // the name given to the constructor.
    static constexpr const char* ClassWord = Primitive ? "ForgetfulPrimitive" : "ForgetfulObject";
    // Drops the instance, so the next GetInstance builds a new one and reports the missing
    // function again. Without it the tests would depend on their order.
    static void Release() { _instance.reset(); }
    // Has to be set before a null test runs; calling an empty std::function throws
    // std::bad_function_call.
    static inline std::function<void()> nullTest;

private:
    // Lets the base reach the private constructor and _instance.
    friend Singleton;
    Forgetful() : Singleton(Primitive ? "ForgetfulPrimitiveInt" : "ForgetfulObjectInt", L"forgets")
    {
        // Both functions are cleared, so the one required is missing for either kind.
        this->SetGetPrimitiveElementFromSTDVectorFunction(nullptr);
        this->SetGetNonPrimitiveElementFromSTDVectorFunction(nullptr);
    }
    // Declining here is what makes CanGetFromUndefined answer false.
    bool GetFromUndefinedImpl(int&) const override { return false; }
    bool IsNullImpl(const int&) const override
    {
        nullTest();
        return false;
    }
    // Each of the two instantiations has its own instance and its own nullTest.
    static inline std::shared_ptr<Forgetful> _instance;
};

// Releases in the destructor, so the instance also goes away when a test returns early or is left
// by an exception.
template <bool Primitive> struct ReleasedAtEnd
{
    ~ReleasedAtEnd() { Forgetful<Primitive>::Release(); }
};

TEST(StrongTypeSingleton, MissingElementFunctionIsReportedOnceTheInstanceExists)
{
    ReleasedAtEnd<true> releasePrimitive;
    ReleasedAtEnd<false> releaseObject;
    // The first call creates the instance and then throws; the instance stays.
    EXPECT_EQ(MessageOf<std::runtime_error>([] { Forgetful<true>::GetInstance(); }),
              "The strong type (ForgetfulPrimitiveType) does not have the "
              "'GetPrimitiveElementFromSTDVectorFunction' "
              "set. You need to call 'SetGetPrimitiveElementFromSTDVectorFunction' in the constructor for "
              "this strong "
              "type. ");
    EXPECT_EQ(
        MessageOf<std::runtime_error>([] { Forgetful<false>::GetInstance(); }),
        "The strong type (ForgetfulObjectType) does not have the "
        "'GetNonPrimitiveElementFromSTDVectorFunction' "
        "set. You need to call 'SetGetNonPrimitiveElementFromSTDVectorFunction' in the constructor for this "
        "strong type. ");
    // Works because the throwing calls are over: later calls return the existing instance, which
    // is registered under its name.
    EXPECT_EQ(StrongTypeBase::GetInstanceFromName("ForgetfulPrimitiveInt"), &Forgetful<true>::GetInstance());
}

TEST(StrongTypeSingleton, TypeThatDeclinesUndefinedOffersNoUndefinedRecord)
{
    ReleasedAtEnd<true> release;
    // Uses up the report of the missing function, so the calls below reach the behaviour under
    // test.
    EXPECT_THROW(Forgetful<true>::GetInstance(), std::runtime_error);
    EXPECT_FALSE(Forgetful<true>::CanGetFromUndefined());
    // With undefined declined there is no record at all, rather than a record of a function that
    // throws.
    EXPECT_EQ(Forgetful<true>::GetInstance().GetInitializeFromUndefinedFunctionInterface(), nullptr);
    int value = 3;
    EXPECT_FALSE(Forgetful<true>::Extract(*WeakValue::CreateNullWeakValue(), value));
    const std::string message =
        MessageOf<std::runtime_error>([] { Forgetful<true>::GetFromUndefinedPrimitive(); });
    EXPECT_EQ(message, "Called GetFromUndefined without checking CanGet");
    // The heap variant fails with the same text as the primitive one.
    EXPECT_EQ(MessageOf<std::runtime_error>([] { delete Forgetful<true>::GetFromUndefinedNonPrimitive(); }),
              "Called GetFromUndefined without checking CanGet");
}

TEST(StrongTypeSingleton, WrappedFunctionsTranslateWhatTheTypeThrows)
{
    ReleasedAtEnd<true> release;
    EXPECT_THROW(Forgetful<true>::GetInstance(), std::runtime_error);

    // Longer than the 2010 characters that survive translation, so the cut can be seen.
    const std::string longText(3000, 'x');
    Forgetful<true>::nullTest = [&] { throw std::invalid_argument(longText); };
    try
    {
        Forgetful<true>::IsNullPrimitive(1);
        ADD_FAILURE() << "no exception";
    }
    catch (const std::exception& error)
    {
        // Compares the exact dynamic type: a std::invalid_argument passing through, or a class
        // derived from std::runtime_error, would fail.
        EXPECT_EQ(typeid(error), typeid(std::runtime_error));
        EXPECT_EQ(std::string(error.what()), longText.substr(0, 2010));
    }

    VRMError hostError(L"host");
    // Throws a pointer to the local object, and it must arrive unchanged: same type, same address.
    // The handler must not delete it.
    Forgetful<true>::nullTest = [&] { throw &hostError; };
    try
    {
        Forgetful<true>::IsNullNonPrimitive(1);
        ADD_FAILURE() << "no exception";
    }
    catch (VRMError* caught)
    {
        EXPECT_EQ(caught, &hostError);
    }
    // The function is static and refers to locals of this test, so it is cleared before they go
    // out of scope.
    Forgetful<true>::nullTest = nullptr;
}

TEST(StrongTypeSingleton, ReleasedInstanceLeavesTheRegistry)
{
    {
        // The inner scope ends the release guard's life before the final lookup.
        ReleasedAtEnd<false> release;
        EXPECT_THROW(Forgetful<false>::GetInstance(), std::runtime_error);
        // The name is registered even though GetInstance threw.
        EXPECT_NE(StrongTypeBase::GetInstanceFromName("ForgetfulObjectInt"), nullptr);
    }
    EXPECT_EQ(StrongTypeBase::GetInstanceFromName("ForgetfulObjectInt"), nullptr);
}

} // namespace
