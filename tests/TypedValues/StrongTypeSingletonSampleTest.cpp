// StrongTypeSingletonSampleTest.cpp - The "How to add a strong type" sample of the README, as written there.
#include "StandardTypes_QDX.h" // StrongTypeSingleton, and the standard types to build on
#include "StrongTypeOf_QDX.h"

struct Vec2
{
    double x = 0.0;
    double y = 0.0;
};

// "Vec2": one shared instance, created by the first GetInstance().
class Vec2Type final : public QDXCommandsNamespace::StrongTypeSingleton<Vec2Type, Vec2>
{
public:
    static constexpr bool IsESPrimitiveType = false; // travels to the script by pointer
    static constexpr const char* ClassWord = "Vec2"; // messages call it "Vec2Type"

private:
    friend StrongTypeSingleton<Vec2Type, Vec2>;
    Vec2Type() : StrongTypeSingleton("Vec2", L"A point in the plane.") {}
    bool GetFromUndefinedImpl(Vec2& value) const override
    {
        value = Vec2();
        return true;
    }
    static std::shared_ptr<Vec2Type> _instance;
};

std::shared_ptr<Vec2Type> Vec2Type::_instance; // in exactly one .cpp

// Templates (command properties, nullable types) find the strong type of a value by these overloads.
inline std::shared_ptr<WeakValue> CreateWeakValue(const Vec2& value)
{
    return Vec2Type::CreateWeakValue(value);
}
inline bool Extract(const WeakValue& weakValue, Vec2& value)
{
    return Vec2Type::Extract(weakValue, value);
}
inline const Vec2Type& GetInstance(const Vec2&)
{
    return Vec2Type::GetInstance();
}

// Lets RegisterMember<&C::_point> find the strong type of a Vec2 member.
template <> struct QDXCommandsNamespace::StrongTypeOf<Vec2>
{
    using type = Vec2Type;
};

// End of the sample.

#include <gtest/gtest.h>

#include <type_traits>

namespace
{

TEST(StrongTypeSingleton, SampleTypeTravelsAsWeakValues)
{
    const Vec2Type& type = GetInstance(Vec2());
    EXPECT_EQ(QDXCommandsNamespace::StrongTypeBase::GetInstanceFromName("Vec2"), &type);
    const std::shared_ptr<WeakValue> value = CreateWeakValue(Vec2{1.0, 2.0});
    EXPECT_EQ(value->GetRootName(), "Vec2");
    Vec2 back;
    EXPECT_TRUE(Extract(*value, back));
    EXPECT_EQ(back.y, 2.0);
    EXPECT_TRUE(Extract(*WeakValue::CreateNullWeakValue(), back));
    EXPECT_EQ(back.y, 0.0);

    EXPECT_FALSE(type.IsESPrimitive());
    EXPECT_EQ(type.SizeOf(), sizeof(Vec2));
    EXPECT_NE(type.GetStrongTypeFunctionsInterface()->GetDestructorFunctionPointer(), nullptr);
    std::unique_ptr<std::wstring> dump(Vec2Type::DumpESNonPrimitive(back));
    EXPECT_EQ(*dump, L"Vec2:\n");
}

static_assert(std::is_same<QDXCommandsNamespace::DeducedStrongTypeT<Vec2>, Vec2Type>::value,
              "a registration by member finds the sample's strong type");

} // namespace
