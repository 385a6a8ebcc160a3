// StrongTypeBaseTest.cpp - Name rules, the type registry, defaults and operations by type name.
#include "TestSupport.h"

#include "QDXStrongModule_QDX.h"
#include "StrongTypeBase_QDX.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

using QDXCommandsNamespace::StrongTypeBase;
using TypedValuesTest::MakeIntValue;
using TypedValuesTest::MessageOf;
using TypedValuesTest::MinimalStrongType;
using TypedValuesTest::ScopedContractChecks;

// The 30 characters a type name must not contain, beginning with the space. Their order counts,
// because the rejection message quotes the whole string.
const std::string kForbidden = " ~`!@#$%^&*()-+=[{]};:'\",<.>/?";

// Builds the full message expected for a refused name, which quotes both the name and the list of
// forbidden characters. Tests compare it exactly, including the space before the first line break.
std::string RejectionOf(const std::string& name)
{
    return "You attempted to register the following strong type ID String - \"" + name +
           "\" \nThe name of a strong type ID String should not have any spaces or any of the following "
           "special "
           "characters: " +
           kForbidden + "\n";
}

// Reads and writes the int a value object points to, as a weak value of the type that owns it.
class IntMemberProperty : public QDXCommandsNamespace::StrongTypePropertyImplBase
{
public:
    IntMemberProperty() : StrongTypePropertyImplBase("amount", L"an amount") {}

private:
    bool SetFromImpl(void* object, const std::shared_ptr<const WeakValue>& value) const override
    {
        // GetData hands out the pointer only when the value carries the requested type name. On a
        // mismatch the method returns false and leaves the object as it was.
        void* data = nullptr;
        if (!value->GetData("ByNameType", data))
        {
            return false;
        }
        *static_cast<int*>(object) = *static_cast<const int*>(data);
        return true;
    }
    void GetIntoImpl(const void* object, std::shared_ptr<WeakValue>& value) const override
    {
        // Replaces the caller's pointer with a new value tagged with the same type name that
        // SetFromImpl asks for, so a value read from this property can be written back to it.
        value = MakeIntValue("ByNameType", *static_cast<const int*>(object));
    }
    QDXFunctionPointer GetGetterFunctionPointerImpl() const override { return nullptr; }
    QDXFunctionPointer GetSetterFunctionPointerImpl() const override { return nullptr; }
    std::string GetTypeNameImpl() const override { return "ByNameType"; }
};

TEST(StrongTypeBase, ForbiddenCharactersInTheirOrder)
{
    // The same characters as hex codes, so a slip in the escaped string literal cannot hide in
    // both places.
    const unsigned codes[] = {0x20, 0x7E, 0x60, 0x21, 0x40, 0x23, 0x24, 0x25, 0x5E, 0x26,
                              0x2A, 0x28, 0x29, 0x2D, 0x2B, 0x3D, 0x5B, 0x7B, 0x5D, 0x7D,
                              0x3B, 0x3A, 0x27, 0x22, 0x2C, 0x3C, 0x2E, 0x3E, 0x2F, 0x3F};
    // Must stop the test on failure, since the loop uses the string's length to index the code
    // table.
    ASSERT_EQ(kForbidden.size(), 30u);
    for (std::size_t i = 0; i < kForbidden.size(); ++i)
    {
        EXPECT_EQ(static_cast<unsigned char>(kForbidden[i]), codes[i]) << "at position " << i;
    }
}

TEST(StrongTypeBase, NameWithAForbiddenCharacterIsRejectedAndNotRegistered)
{
    // Each character is put in the middle of an otherwise valid name, so it alone can cause the
    // rejection.
    for (char forbidden : kForbidden)
    {
        const std::string name = std::string("Bad") + forbidden + "Name";
        EXPECT_EQ(MessageOf<std::invalid_argument>([&] { MinimalStrongType type(name); }), RejectionOf(name))
            << "for " << name;
        // The constructor threw, so a registry entry left behind would point to an object that
        // does not exist.
        EXPECT_EQ(StrongTypeBase::GetInstanceFromName(name), nullptr) << "for " << name;
    }
}

TEST(StrongTypeBase, NamesOfOtherCharactersAreAccepted)
{
    // Digits, underscore, vertical bar, backslash, bytes above 0x7F and even the empty name are
    // allowed. Each type is destroyed at the end of its pass, which removes its entry again.
    for (const std::string name : {"test_uintptr_t2", "Vec3|Pair\\2", "", "caf\xC3\xA9"})
    {
        MinimalStrongType type(name);
        EXPECT_EQ(StrongTypeBase::GetInstanceFromName(name), &type) << "for " << name;
    }
}

TEST(StrongTypeBase, IsAValidStringLooksForEachForbiddenCharacter)
{
    struct Case
    {
        const char* candidate;
        const char* forbidden;
        bool valid;
    };
    // One shared character is enough to make a candidate invalid: "abc" and "xyc" have only c in
    // common. If either string is empty nothing can match, so the candidate is valid.
    const Case cases[] = {
        {"abc", "xyz", true}, {"abc", "xyc", false}, {"", "abc", true},
        {"abc", "", true},    {"a b", " ", false},   {"a.b", kForbidden.c_str(), false},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(IsAValidString(c.candidate, c.forbidden), c.valid)
            << "for \"" << c.candidate << "\" against \"" << c.forbidden << "\"";
    }
}

TEST(StrongTypeBase, DuplicateNameIsRejectedAndTheFirstStays)
{
    // Stays alive while the second construction fails. That failure must not remove the entry,
    // which belongs to this object.
    MinimalStrongType first("RegistryDuplicate");
    EXPECT_EQ(MessageOf<std::logic_error>([] { MinimalStrongType second("RegistryDuplicate"); }),
              "Attempted to register two strong types with identical ID strings - \"RegistryDuplicate\" \n");
    EXPECT_EQ(StrongTypeBase::GetInstanceFromName("RegistryDuplicate"), &first);
}

TEST(StrongTypeBase, DestroyedTypeLeavesTheRegistry)
{
    {
        // The inner block ends the object's life before the second lookup, which must then find
        // nothing instead of a dangling pointer.
        MinimalStrongType local("RegistryLocal");
        EXPECT_EQ(StrongTypeBase::GetInstanceFromName("RegistryLocal"), &local);
    }
    EXPECT_EQ(StrongTypeBase::GetInstanceFromName("RegistryLocal"), nullptr);
}

TEST(StrongTypeBase, ConstructorThatThrowsAfterRegisteringLeavesNoEntry)
{
    struct FailingType : MinimalStrongType
    {
        // The base has already registered the name when this body throws. C++ then runs the
        // destructor of the finished base, and that is what takes the entry out again.
        FailingType() : MinimalStrongType("RegistryFailing") { throw std::runtime_error("late failure"); }
    };
    EXPECT_EQ(MessageOf<std::runtime_error>([] { FailingType type; }), "late failure");
    EXPECT_EQ(StrongTypeBase::GetInstanceFromName("RegistryFailing"), nullptr);
}

TEST(StrongTypeBase, DefaultsOfTheVirtualOperations)
{
    MinimalStrongType type("DefaultsType");
    EXPECT_EQ(type.GetName(), "DefaultsType");
    EXPECT_EQ(type.GetDocName(false), "DefaultsType");
    EXPECT_EQ(type.GetDocName(true), "DefaultsType");
    EXPECT_EQ(type.GetRootName(), "DefaultsType");
    EXPECT_FALSE(type.IsBoundByES());
    EXPECT_FALSE(type.IsESPrimitive());
    // An empty shared pointer is enough here, because the call only has to reach the type's own
    // implementation and return its fixed text.
    std::shared_ptr<WeakValue> value;
    EXPECT_EQ(type.DumpUsingWeakValue(value), L"testing DumpUsingWeakValueImpl");
    EXPECT_EQ(type.GetVectorMethodsInterface(), nullptr);
    EXPECT_EQ(type.GetNullableMethodsInterface(), nullptr);
    EXPECT_EQ(type.GetInitializeFromUndefinedFunctionInterface(), nullptr);
    EXPECT_EQ(type.GetIsNullFunctionInterface(), nullptr);
    EXPECT_EQ(type.GetStrongTypeFunctionsInterface(), nullptr);
    // A type that supplies no managers returns null for them, unlike the standard types, which
    // return an empty property manager. Callers have to allow for both.
    EXPECT_EQ(type.GetPropertyManagerPointer(), nullptr);
    EXPECT_EQ(type.GetNonPrimitivePropertyManagerPointer(), nullptr);
    EXPECT_EQ(type.GetStrongTypeNonPrimitiveMethodManagerPointer(), nullptr);
}

TEST(StrongTypeBase, AddNameNestingWrapsInBracesWhateverTheFlag)
{
    // Both flag values give the same result, and the name is changed in place, from "bool or null"
    // to "{bool or null}".
    for (bool nested : {false, true})
    {
        std::string name = "bool or null";
        MinimalStrongType::AddNameNesting(name, nested);
        EXPECT_EQ(name, "{bool or null}") << "nested " << nested;
    }
}

TEST(StrongTypeBase, OperationsByUnknownTypeName)
{
    // A stack variable, so a Delete that freed the pointer despite the unknown type name would
    // corrupt memory.
    int value = 1;
    void* data = &value;
    EXPECT_EQ(StrongTypeBase::GetInstanceFromName("NoSuchType"), nullptr);
    // Duplicate answers an unknown type with null, whereas the method and property calls below
    // throw. Its callers therefore need to check the result.
    EXPECT_EQ(StrongTypeBase::Duplicate(data, "NoSuchType"), nullptr);
    EXPECT_EQ(MessageOf<std::logic_error>([&] { StrongTypeBase::RunMethod(data, "NoSuchType", "m", {}); }),
              "Unexpected null pointer.");
    EXPECT_EQ(MessageOf<std::logic_error>([&] { StrongTypeBase::GetPropertyValue(data, "NoSuchType", "p"); }),
              "Unexpected null pointer.");
    EXPECT_EQ(
        MessageOf<std::logic_error>(
            [&]
            { StrongTypeBase::SetPropertyValue(data, "NoSuchType", "p", WeakValue::CreateNullWeakValue()); }),
        "Unexpected null pointer.");

    // Without the contract checks an unknown name is silently ignored: nothing is freed and the
    // pointer keeps its value.
    StrongTypeBase::Delete(data, "NoSuchType");
    EXPECT_EQ(data, &value);
    // With the checks turned on, the same call throws instead. The pointer is still unchanged
    // afterwards, so the caller keeps its object.
    ScopedContractChecks checks(true);
    EXPECT_EQ(MessageOf<std::logic_error>([&] { StrongTypeBase::Delete(data, "NoSuchType"); }),
              "Attempted to destruct a WeakValue object which had an unrecognized type id.");
    EXPECT_EQ(data, &value);
}

TEST(StrongTypeBase, OperationsByTypeNameReachTheRegisteredType)
{
    MinimalStrongType type("ByNameType");
    int value = 41;

    // Duplicate makes a separate object through the registered type, so it must be released by
    // Delete under the same type name.
    void* copy = StrongTypeBase::Duplicate(&value, "ByNameType");
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, &value);
    EXPECT_EQ(*static_cast<int*>(copy), 41);
    StrongTypeBase::Delete(copy, "ByNameType");
    // Delete takes the pointer by reference and clears it, so the caller is not left with a
    // dangling one.
    EXPECT_EQ(copy, nullptr);
    EXPECT_EQ(type.deletions, 1);

    std::shared_ptr<WeakValue> result =
        StrongTypeBase::RunMethod(&value, "ByNameType", "grow", {WeakValue::CreateNullWeakValue()});
    EXPECT_TRUE(result->HasNoType());
    EXPECT_EQ(type.lastMethod, "grow");
    // One argument was passed, an undefined value, and it counts like any other.
    EXPECT_EQ(type.lastArgumentCount, 1u);

    // Properties are looked up by name in the type's own manager, so this one must be added before
    // "amount" is read or written.
    type.properties.Add(QDXCommandsNamespace::StrongTypePropertyBase(new IntMemberProperty()));
    std::shared_ptr<WeakValue> read = StrongTypeBase::GetPropertyValue(&value, "ByNameType", "amount");
    EXPECT_EQ(*static_cast<int*>(read->GetData()), 41);
    // The new value carries the tag ByNameType, which the property requires. The write goes
    // straight through the object pointer, so the local variable itself changes from 41 to 9.
    StrongTypeBase::SetPropertyValue(&value, "ByNameType", "amount", MakeIntValue("ByNameType", 9));
    EXPECT_EQ(value, 9);
    // For a known type the error names the missing property, while an unknown type gave only the
    // null pointer message.
    EXPECT_EQ(MessageOf<std::logic_error>(
                  [&] { StrongTypeBase::GetPropertyValue(&value, "ByNameType", "missing"); }),
              "Attempted to access a non-existent property \"missing\".");
}

TEST(StrongTypeBase, ConversionKeysNameTheSourceFirst)
{
    std::string key;
    // The arguments put the target first, but the key puts the source first: target double and
    // source int give "int_To_double".
    StrongTypeBase::BuildKey("double", "int", key);
    EXPECT_EQ(key, "int_To_double");
    // The string still holds the first key here. The result shows that BuildKey replaces the
    // content and does not append to it.
    StrongTypeBase::BuildKey("int", "double", key);
    EXPECT_EQ(key, "double_To_int");
}

TEST(StrongTypeBase, UnregisteredConversionIsNotFound)
{
    MinimalStrongType type("ConversionHolder");
    // A missing conversion is reported as null and not by an exception, even when one of the two
    // names is a registered type.
    EXPECT_EQ(StrongTypeBase::Lookup("double", "int"), nullptr);
    EXPECT_EQ(StrongTypeBase::Lookup("ConversionHolder", "int"), nullptr);
    // The registry never forgets a strategy that another test added, so it is seen empty in a fresh
    // process that runs only this test.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child reports its finding through the exit code: 0 when begin equals end, meaning the
    // registry is empty, and 1 otherwise.
    EXPECT_EXIT(std::exit(type.ConversionStrategiesMapBegin() == type.ConversionStrategiesMapEnd() ? 0 : 1),
                testing::ExitedWithCode(0), "");
}

// Names its two types and nothing else.
class NamedStrategy : public ConversionStrategyBase
{
public:
    // Takes the target first and the source second, the same order as Lookup and BuildKey.
    NamedStrategy(std::string to, std::string from) : _to(std::move(to)), _from(std::move(from)) {}

private:
    const std::string& GetToTypeNameImpl(bool&) const override { return _to; }
    const std::string& GetFromTypeNameImpl() const override { return _from; }
    void* GetConversionFunctionPointerPrimitiveImpl() const override { return nullptr; }
    void* GetConversionFunctionPointerNonPrimitiveImpl() const override { return nullptr; }

    std::string _to;
    std::string _from;
};

// Gives the module below an initialiser to hold; the strategies are added by the test itself.
void InitializeNothing(QDXStrongModule&) {}

// The registry never forgets a strategy, so its strategies live as long as the process and only the keys
// of its own target type are compared.
TEST(StrongTypeBase, ConversionRegistryIteratesInByteOrderOfTheKeys)
{
    static const NamedStrategy accented("OrderTarget", "Order\xC3\xA9");
    static const NamedStrategy lower("OrderTarget", "Ordera");
    static const NamedStrategy upper("OrderTarget", "OrderZ");
    QDXStrongModule module("TypedValuesOrderModule", L"", "", &InitializeNothing, nullptr);
    // The strategies go in as é, a, Z, the exact reverse of the expected order, so iterating in
    // order of insertion would fail.
    for (const NamedStrategy* strategy : {&accented, &lower, &upper})
    {
        bool flag = false;
        StrongTypeBase::AddConversionStrategy(strategy->GetToTypeName(flag), strategy->GetFromTypeName(),
                                              strategy, module);
    }
    EXPECT_EQ(StrongTypeBase::Lookup("OrderTarget", "Ordera"), &lower);
    // A conversion is registered in one direction only; asking for it with source and target
    // swapped finds nothing.
    EXPECT_EQ(StrongTypeBase::Lookup("Ordera", "OrderTarget"), nullptr);

    MinimalStrongType type("ConversionIterator");
    std::vector<std::string> keys;
    std::vector<const ConversionStrategyBase*> strategies;
    const std::string ownSuffix = "_To_OrderTarget";
    for (auto entry = type.ConversionStrategiesMapBegin(); entry != type.ConversionStrategiesMapEnd();
         ++entry)
    {
        const std::string& key = entry->first;
        // The size test comes first because the subtraction is unsigned and would wrap for a
        // shorter key. For "OrderZ_To_OrderTarget", 21 characters long with a suffix of 15, the
        // comparison starts at position 6.
        if (key.size() > ownSuffix.size() &&
            key.compare(key.size() - ownSuffix.size(), ownSuffix.size(), ownSuffix) == 0)
        {
            keys.push_back(key);
            strategies.push_back(entry->second);
        }
    }
    // Keys compare as unsigned bytes: Z is 0x5A, a is 0x61 and é begins with 0xC3. Signed
    // characters would put é first, and a dictionary order would put a before Z.
    EXPECT_EQ(keys, (std::vector<std::string>{"OrderZ_To_OrderTarget", "Ordera_To_OrderTarget",
                                              "Order\xC3\xA9_To_OrderTarget"}));
    // Checked along with the keys, so that each key is known to lead to its own strategy.
    EXPECT_EQ(strategies, (std::vector<const ConversionStrategyBase*>{&upper, &lower, &accented}));
}

} // namespace
