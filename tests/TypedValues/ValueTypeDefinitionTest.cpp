// ValueTypeDefinitionTest.cpp - Strong types declared in one statement: properties, dump, undefined, methods.
#include "NullableTypes_QDX.h"
#include "ReflectionInfo_QDX.h"
#include "ValueTypeDefinition_QDX.h"

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Garden
{

struct Soil
{
    double ph = 7.0;
};

class Bed
{
public:
    std::wstring name;
    int plants = 0;
    Soil soil;
    QDXCommandsNamespace::Nullable<int> row;

    double Area() const { return _width * 2.0; }
    double Width() const { return _width; }
    void SetWidth(const double& width) { _width = width; }
    void Weed() { ++weedings; }

    static int weedings;

private:
    double _width = 1.5;
};

int Bed::weedings = 0;

bool IsCrowded(const Bed& bed)
{
    return bed.plants > 10;
}

struct Path
{
    int length = 0;
};

struct Misnamed
{
    int size = 0;
};

struct Doubled
{
    int size = 0;
    void Grow() {}
};

} // namespace Garden

QDX_VALUE_TYPE(Garden::Soil, "TestSoil", L"The soil of a bed.").ReadOnly<&Garden::Soil::ph>("ph", L"Its pH.");

QDX_VALUE_TYPE(Garden::Bed, "TestBed", L"A garden bed.")
    .ReadOnly<&Garden::Bed::name>("name", L"The bed's name.")
    .ReadWrite<&Garden::Bed::plants>("plants", L"How many plants grow in it.")
    .ReadOnly<&Garden::Bed::soil>("soil", L"Its soil.")
    .ReadWrite<&Garden::Bed::row>("row", L"Its row, if it has one.")
    .ReadOnly<&Garden::Bed::Area>("area", L"The area.")
    .ReadWrite<&Garden::Bed::Width, &Garden::Bed::SetWidth>("width", L"The width.")
    .ReadOnly<&Garden::IsCrowded>("crowded", L"Whether it holds more than ten plants.")
    .Method<&Garden::Bed::Weed>("weed", L"Weeds the bed.")
    .Maker("bed", L"Makes a bed.");

QDX_VALUE_TYPE(Garden::Path, "TestPath", L"A path between beds.")
    .ReadWrite<&Garden::Path::length>("length", L"Its length.")
    .FromUndefined();

QDX_VALUE_TYPE(Garden::Misnamed, "TestMisnamed", L"A type with a bad property name.")
    .ReadOnly<&Garden::Misnamed::size>("the size", L"Its size.");

QDX_VALUE_TYPE(Garden::Doubled, "TestDoubled", L"A type with a name used twice.")
    .ReadOnly<&Garden::Doubled::size>("size", L"Its size.")
    .Method<&Garden::Doubled::Grow>("size", L"Grows it.");

namespace
{

using QDXCommandsNamespace::DeducedStrongTypeT;
using QDXCommandsNamespace::DefinedStrongType;
using QDXCommandsNamespace::IntType;
using QDXCommandsNamespace::StrongTypeBase;
using QDXCommandsNamespace::WStringType;
using BedType = DefinedStrongType<Garden::Bed>;

Garden::Bed SomeBed()
{
    Garden::Bed bed;
    bed.name = L"Roses";
    bed.plants = 12;
    bed.soil.ph = 6.5;
    return bed;
}

std::shared_ptr<WeakValue> Read(const std::shared_ptr<WeakValue>& bed, const std::string& property)
{
    return StrongTypeBase::GetPropertyValue(bed->GetData(), bed->GetRootName(), property);
}

TEST(ValueTypeDefinition, DeclaresTheStrongTypeOfTheValueType)
{
    static_assert(std::is_same<DeducedStrongTypeT<Garden::Bed>, BedType>::value);
    const StrongTypeBase* type = &BedType::GetInstance();
    ASSERT_EQ(StrongTypeBase::GetInstanceFromName("TestBed"), type);
    EXPECT_EQ(&GetInstance(Garden::Bed()), &BedType::GetInstance());
    EXPECT_EQ(type->GetDescription(), L"A garden bed.");
    EXPECT_FALSE(type->IsESPrimitive());

    std::vector<std::string> names;
    std::vector<std::wstring> descriptions;
    type->GetPropertyNamesAndDescription(nullptr, names, descriptions);
    EXPECT_EQ(names, (std::vector<std::string>{"area", "crowded", "name", "plants", "row", "soil", "width"}));
    EXPECT_EQ(descriptions[0], L"The area.");

    const auto& properties = BedType::GetInstance().GetPropertyManager();
    const std::vector<std::pair<std::string, std::string>> typeNames = {
        {"area", "double"},     {"crowded", "bool"},  {"name", "WString"}, {"plants", "int"},
        {"row", "Nullableint"}, {"soil", "TestSoil"}, {"width", "double"}};
    for (const auto& [property, typeName] : typeNames)
    {
        EXPECT_EQ(properties.Get(property).GetTypeName(), typeName) << "for " << property;
    }
    EXPECT_TRUE(BedType::GetInstance().GetMethodManager().Contains("weed"));
}

TEST(ValueTypeDefinition, PropertiesReadTheValueThroughTheirAccessors)
{
    const std::shared_ptr<WeakValue> bed = CreateWeakValue(SomeBed());
    std::wstring name;
    ASSERT_TRUE(WStringType::Extract(*Read(bed, "name"), name));
    EXPECT_EQ(name, L"Roses");
    int plants = 0;
    ASSERT_TRUE(IntType::Extract(*Read(bed, "plants"), plants));
    EXPECT_EQ(plants, 12);
    bool crowded = false;
    ASSERT_TRUE(Extract(*Read(bed, "crowded"), crowded));
    EXPECT_TRUE(crowded);
    double area = 0.0;
    ASSERT_TRUE(Extract(*Read(bed, "area"), area));
    EXPECT_EQ(area, 3.0);
    Garden::Soil soil;
    ASSERT_TRUE(Extract(*Read(bed, "soil"), soil));
    EXPECT_EQ(soil.ph, 6.5);
    EXPECT_TRUE(Read(bed, "row")->HasNoType());
}

TEST(ValueTypeDefinition, WritablePropertiesChangeTheHeldValue)
{
    const std::shared_ptr<WeakValue> bed = CreateWeakValue(SomeBed());
    StrongTypeBase::SetPropertyValue(bed->GetData(), bed->GetRootName(), "plants",
                                     IntType::CreateWeakValue(3));
    StrongTypeBase::SetPropertyValue(bed->GetData(), bed->GetRootName(), "width",
                                     QDXCommandsNamespace::DoubleType::CreateWeakValue(4.0));
    StrongTypeBase::SetPropertyValue(bed->GetData(), bed->GetRootName(), "row", IntType::CreateWeakValue(2));
    Garden::Bed changed;
    ASSERT_TRUE(Extract(*bed, changed));
    EXPECT_EQ(changed.plants, 3);
    EXPECT_EQ(changed.Width(), 4.0);
    int row = 0;
    EXPECT_TRUE(changed.row.GetValue(row));
    EXPECT_EQ(row, 2);
}

TEST(ValueTypeDefinition, RefusedWritesSayWhy)
{
    const std::shared_ptr<WeakValue> bed = CreateWeakValue(SomeBed());
    const struct
    {
        const char* property;
        std::shared_ptr<WeakValue> value;
        const char* message;
    } cases[] = {
        {"name", WStringType::CreateWeakValue(L"Tulips"), "The property name of TestBed is read-only."},
        {"area", IntType::CreateWeakValue(2), "The property area of TestBed is read-only."},
        {"plants", WStringType::CreateWeakValue(L"many"),
         "Failed to set property plants from variable of type WString"},
    };
    for (const auto& refused : cases)
    {
        try
        {
            StrongTypeBase::SetPropertyValue(bed->GetData(), bed->GetRootName(), refused.property,
                                             refused.value);
            ADD_FAILURE() << "no exception for " << refused.property;
        }
        catch (const std::exception& error)
        {
            EXPECT_EQ(std::string(error.what()), refused.message);
        }
    }
    Garden::Bed unchanged;
    ASSERT_TRUE(Extract(*bed, unchanged));
    EXPECT_EQ(unchanged.name, L"Roses");
    EXPECT_EQ(unchanged.plants, 12);
}

TEST(ValueTypeDefinition, ExportedAccessorsAreTypedAndReadOnlyOnesHaveNoSetter)
{
    const auto& properties = BedType::GetInstance().GetPropertyManager();
    EXPECT_EQ(properties.Get("name").GetSetterFunctionPointer(), nullptr);
    ASSERT_NE(properties.Get("plants").GetSetterFunctionPointer(), nullptr);
    Garden::Bed bed = SomeBed();
    reinterpret_cast<void (*)(Garden::Bed*, int)>(properties.Get("plants").GetSetterFunctionPointer())(&bed,
                                                                                                       5);
    EXPECT_EQ(reinterpret_cast<int (*)(const Garden::Bed*)>(
                  properties.Get("plants").GetGetterFunctionPointer())(&bed),
              5);
    std::unique_ptr<std::wstring> name(reinterpret_cast<std::wstring* (*)(const Garden::Bed*)>(
        properties.Get("name").GetGetterFunctionPointer())(&bed));
    EXPECT_EQ(*name, L"Roses");
    const auto getPlants =
        reinterpret_cast<int (*)(const Garden::Bed*)>(properties.Get("plants").GetGetterFunctionPointer());
    try
    {
        getPlants(nullptr);
        ADD_FAILURE() << "no exception for a null value";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_EQ(std::string(error.what()), "NULL pointer in GetByValue");
    }
}

TEST(ValueTypeDefinition, DumpShowsThePropertiesInTheirOrder)
{
    Garden::Bed bed = SomeBed();
    EXPECT_EQ(BedType::GetInstance().Dump(bed, "bed").GetDumpString(), L"TestBed bed:\n"
                                                                       L"  WString name: Roses\n"
                                                                       L"  int plants: 12\n"
                                                                       L"  TestSoil soil:\n"
                                                                       L"    double ph: 6.5\n"
                                                                       L"  Nullableint row: null\n"
                                                                       L"  double area: 3\n"
                                                                       L"  double width: 1.5\n"
                                                                       L"  bool crowded: true\n");
    bed.row = 4;
    std::shared_ptr<WeakValue> held = CreateWeakValue(bed);
    EXPECT_EQ(BedType::GetInstance().DumpUsingWeakValue(held), L"TestBed:\n"
                                                               L"  WString name: Roses\n"
                                                               L"  int plants: 12\n"
                                                               L"  TestSoil soil:\n"
                                                               L"    double ph: 6.5\n"
                                                               L"  int row: 4\n"
                                                               L"  double area: 3\n"
                                                               L"  double width: 1.5\n"
                                                               L"  bool crowded: true\n");
}

TEST(ValueTypeDefinition, UndefinedMakesAValueOnlyWhenTheDefinitionSaysSo)
{
    Garden::Bed bed = SomeBed();
    EXPECT_FALSE(Extract(*WeakValue::CreateNullWeakValue(), bed));
    EXPECT_FALSE(BedType::CanGetFromUndefined());
    EXPECT_EQ(BedType::GetInstance().GetInitializeFromUndefinedFunctionInterface(), nullptr);

    Garden::Path path{7};
    EXPECT_TRUE(Extract(*WeakValue::CreateNullWeakValue(), path));
    EXPECT_EQ(path.length, 0);
    EXPECT_NE(DefinedStrongType<Garden::Path>::GetInstance().GetInitializeFromUndefinedFunctionInterface(),
              nullptr);
}

TEST(ValueTypeDefinition, MethodsRunOnTheValue)
{
    Garden::Bed bed = SomeBed();
    const int before = Garden::Bed::weedings;
    StrongTypeBase::RunMethod(&bed, BedType::GetName(), "weed", {});
    EXPECT_EQ(Garden::Bed::weedings, before + 1);
}

TEST(ValueTypeDefinition, ABadOrDoubledMemberNameFailsBeforeTheTypeIsRegistered)
{
    try
    {
        DefinedStrongType<Garden::Misnamed>::GetInstance();
        ADD_FAILURE() << "the property name was accepted";
    }
    catch (const std::invalid_argument& error)
    {
        EXPECT_EQ(std::string(error.what()),
                  "You attempted to register the following strong type property - \"the size\" \n"
                  "The name of a strong type property should not have any spaces or any of the following "
                  "special characters:  ~`!@#$%^&*()-+=[{]};:'\",<.>/?\n");
    }
    EXPECT_EQ(StrongTypeBase::GetInstanceFromName("TestMisnamed"), nullptr);
    try
    {
        DefinedStrongType<Garden::Doubled>::GetInstance();
        ADD_FAILURE() << "the name was taken twice";
    }
    catch (const std::invalid_argument& error)
    {
        EXPECT_EQ(std::string(error.what()),
                  "Attempt to register size as a method when there is a property with the same name.");
    }
    EXPECT_EQ(StrongTypeBase::GetInstanceFromName("TestDoubled"), nullptr);
}

TEST(ValueTypeDefinition, TheMakerTakesThePropertiesItCanSetInTheirOrder)
{
    QDXCommandsNamespace::ValueMaker<Garden::Bed> maker;
    EXPECT_EQ(maker.GetName(), "bed");
    const ReflectionInfo& info = maker.GetReflectionInfo();
    ASSERT_EQ(std::distance(info.BeginArgLists(), info.EndArgLists()), 1);
    EXPECT_EQ(std::vector<std::string>(info.BeginArgLists()->Begin(), info.BeginArgLists()->End()),
              (std::vector<std::string>{"name", "plants", "soil", "row", "width"}));
    EXPECT_EQ(info.GetReturnValueTypeName(), "TestBed");

    Garden::Soil soil;
    soil.ph = 5.0;
    maker.InitializeFrom({WStringType::CreateWeakValue(L"Herbs"), IntType::CreateWeakValue(4),
                          CreateWeakValue(soil), WeakValue::CreateNullWeakValue(),
                          QDXCommandsNamespace::DoubleType::CreateWeakValue(2.0)});
    Garden::Bed made;
    ASSERT_TRUE(Extract(*maker.GetWeakReturnValue(), made));
    EXPECT_EQ(made.name, L"Herbs");
    EXPECT_EQ(made.plants, 4);
    EXPECT_EQ(made.soil.ph, 5.0);
    EXPECT_FALSE(made.row.HasValue());
    EXPECT_EQ(made.Width(), 2.0);
}

TEST(ValueTypeDefinition, AMakerNeedsItsNameInTheDefinition)
{
    try
    {
        QDXCommandsNamespace::ValueMaker<Garden::Path> maker;
        ADD_FAILURE() << "a maker without a name was made";
    }
    catch (const std::logic_error& error)
    {
        EXPECT_EQ(std::string(error.what()),
                  "The value type TestPath names no maker; add .Maker(name, description) to its definition.");
    }
}

} // namespace
