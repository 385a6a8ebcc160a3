// SampleCommandsTest.cpp - The sample's commands as scripts reach them, through RunCommand.
#include "SampleFixture.h"

#include "CommandOptionsConstructor_QDX.h"
#include "SphereType.h"
#include "StandardTypes_QDX.h"
#include "StrongTypeBase_QDX.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace
{

using QDXTesting::PrintedMessage;
using SampleTesting::Arguments;
using SampleTesting::MessageOf;
using SampleTesting::SampleFixture;

// Runs the sample's commands by module and command name, with weak values as arguments, and checks
// their results, exception texts and printed warnings. The fixture aliases only give each command
// its own suite name. DoubleOf and IntOf turn returned weak values back into plain numbers. In the
// tessellate tests one options object carries the settings in and the triangle count out.
constexpr double pi = 3.14159265358979323846;

double DoubleOf(const std::shared_ptr<WeakValue>& value)
{
    // EXPECT_TRUE records a failure but does not stop the test. Starting from NaN means a failed
    // extraction also fails the caller's comparison, since NaN equals nothing.
    double number = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(value && QDXCommandsNamespace::DoubleType::Get(*value, number));
    return number;
}

int IntOf(const std::shared_ptr<WeakValue>& value)
{
    // The -1 is no reliable sign of failure, because max + min also gives -1; the expectation
    // below is what reports a value that could not be read.
    int number = -1;
    EXPECT_TRUE(value && QDXCommandsNamespace::IntType::Get(*value, number));
    return number;
}

using AddCommand = SampleFixture;

TEST_F(AddCommand, SumsTwoIntegersAndRejectsASumOutsideTheIntRange)
{
    const int max = std::numeric_limits<int>::max();
    const int min = std::numeric_limits<int>::min();
    struct Case
    {
        int a, b, sum;
    };
    // These sums reach the limits without crossing them. Operands of opposite sign cannot
    // overflow, so max + min is an ordinary sum.
    for (const Case& c :
         {Case{2, 3, 5}, Case{-7, 3, -4}, Case{max, 0, max}, Case{min, 0, min}, Case{max, min, -1}})
    {
        EXPECT_EQ(IntOf(Run("SampleFeatureLibrary", "add", {CreateWeakValue(c.a), CreateWeakValue(c.b)})),
                  c.sum)
            << "for " << c.a << " + " << c.b;
    }
    // One step past each end: for max + 1 the command finds max > max - 1, and for min + -1 it
    // finds min < min + 1, so both throw before adding.
    for (const auto& operands : {std::pair<int, int>{max, 1}, std::pair<int, int>{min, -1}})
    {
        EXPECT_EQ(MessageOf<std::overflow_error>(
                      [&] {
                          Run("SampleFeatureLibrary", "add",
                              {CreateWeakValue(operands.first), CreateWeakValue(operands.second)});
                      }),
                  "The sum of a and b does not fit in an integer.")
            << "for " << operands.first << " + " << operands.second;
    }
}

using ClampCommand = SampleFixture;

TEST_F(ClampCommand, ReportsEveryChangeInOneWarning)
{
    const auto clamp = [](double value, double minimum, double maximum)
    {
        return DoubleOf(Run("SampleFeatureLibrary", "clamp",
                            {CreateWeakValue(value), CreateWeakValue(minimum), CreateWeakValue(maximum)}));
    };
    EXPECT_EQ(clamp(5.0, 0.0, 10.0), 5.0);
    // The list gathers messages across the runs of a test, so it must be empty here for the exact
    // comparison at the end to hold.
    EXPECT_TRUE(application.services.printed.empty());

    // The limits are reversed, so this run logs two warnings, the swap and the lowering. They are
    // expected as one message with a line break between them.
    EXPECT_EQ(clamp(12.0, 10.0, 0.5), 10.0);
    EXPECT_EQ(clamp(-3.0, 0.0, 10.0), 0.0);
    EXPECT_EQ(application.services.printed,
              (std::vector<PrintedMessage>{
                  {IQDXApplicationCoreServices::Warning,
                   L"The minimum 10 is greater than the maximum 0.5; the two were swapped.\n"
                   L"The value 12 lies above the maximum 10 and was lowered to it."},
                  {IQDXApplicationCoreServices::Warning,
                   L"The value -3 lies below the minimum 0 and was raised to it."}}));
}

using SphereConstructor = SampleFixture;

TEST_F(SphereConstructor, ReturnsASphereAndRejectsRadiiThatAreNotPositive)
{
    // The module is addressed by its own name, SampleGeometry, not by its script namespace, and
    // the command by its published name with the capital letter.
    const std::shared_ptr<WeakValue> result = Run("SampleGeometry", "Sphere", {CreateWeakValue(2.0)});
    Sample::Sphere sphere;
    ASSERT_TRUE(Sample::SphereType::Get(*result, sphere));
    EXPECT_EQ(sphere.radius, 2.0);
    std::shared_ptr<WeakValue> dumped = result;
    // The volume is 4/3 * pi * 2^3, shown with six significant digits.
    EXPECT_EQ(Sample::SphereType::GetInstance().DumpUsingWeakValue(dumped),
              L"SampleSphere:\n  double radius: 2\n  double volume: 33.5103\n");

    // Zero, negative numbers and NaN fail the command's "greater than zero" test; infinity passes
    // it and is caught by the check for a finite number.
    for (double radius : {0.0, -1.0, std::numeric_limits<double>::infinity(), std::nan("")})
    {
        EXPECT_EQ(MessageOf<std::invalid_argument>(
                      [&] { Run("SampleGeometry", "Sphere", {CreateWeakValue(radius)}); }),
                  "The radius must be a positive number.")
            << "for the radius " << radius;
    }
}

using AreaCommand = SampleFixture;

// Both signatures end in the optional unit; the conversion function of the signature that fits
// decides the shape.
TEST_F(AreaCommand, TheArgumentsChooseTheShapeAndTheUnit)
{
    struct Case
    {
        const char* call;
        Arguments arguments;
        double area;
    };
    // Lengths are doubles and units are ints, and that tells the two-argument calls apart: (1.0,
    // 2) is a circle in metres, (3.0, 4.0) a rectangle. Areas scale with the square of the unit: a
    // centimetre is 10 mm, so 3 * 4 * 100 = 1200.
    const Case cases[] = {
        {"area(1)", {CreateWeakValue(1.0)}, pi},
        {"area(1, Metre)", {CreateWeakValue(1.0), CreateWeakValue(2)}, pi * 1e6},
        {"area(3, 4)", {CreateWeakValue(3.0), CreateWeakValue(4.0)}, 12.0},
        {"area(3, 4, Centimetre)", {CreateWeakValue(3.0), CreateWeakValue(4.0), CreateWeakValue(1)}, 1200.0},
    };
    for (const Case& c : cases)
    {
        EXPECT_DOUBLE_EQ(DoubleOf(Run("SampleGeometry", "area", c.arguments)), c.area) << "for " << c.call;
    }
}

TEST_F(AreaCommand, RejectsAnUnknownUnitAndArgumentsOfNoSignature)
{
    EXPECT_EQ(
        MessageOf<std::invalid_argument>(
            [&] {
                // The int 7 still fits the circle's signature, so the call gets as far as the
                // check of the unit's value and fails with that message.
                Run("SampleGeometry", "area", {CreateWeakValue(1.0), CreateWeakValue(7)});
            }),
        "The value 7 of the property unit of area is none of unitValues: Millimetre (0), Centimetre (1), "
        "Metre (2).");
    // With three arguments only the rectangle's signature could fit, but the double 5.0 does not
    // fit the int unit.
    EXPECT_EQ(MessageOf<std::invalid_argument>(
                  [&] {
                      Run("SampleGeometry", "area",
                          {CreateWeakValue(3.0), CreateWeakValue(4.0), CreateWeakValue(5.0)});
                  }),
              "The arguments passed in for area do not match any of the available signatures\n");
}

// Plays the script's part: it makes spheres with the constructor command, creates an options
// object, and sets and reads its properties by name.
class TessellateCommand : public SampleFixture
{
protected:
    std::shared_ptr<WeakValue> SphereOfRadius(double radius)
    {
        return Run("SampleGeometry", "Sphere", {CreateWeakValue(radius)});
    }

    // What the host does for Sample.Geometry.tessellate.createOptions().
    static std::shared_ptr<WeakValue> CreateOptions()
    {
        // The companion is built around a fresh tessellate command, whose initial member values
        // become the defaults of the options. It has to run before its return value is fetched.
        CommandOptionsConstructor companion(
            QDXStrongModule::GetByName("SampleGeometry").ConstructCommand("tessellate"));
        companion.InitializeFrom({});
        companion.Run(nullptr);
        return companion.GetWeakReturnValue();
    }

    static void Set(const std::shared_ptr<WeakValue>& options, const std::string& name,
                    const std::shared_ptr<WeakValue>& value)
    {
        // Writes into the data the weak value holds, so a later run given the same options sees
        // the new setting.
        QDXCommandsNamespace::StrongTypeBase::SetPropertyValue(options->GetData(), options->GetRootName(),
                                                               name, value);
    }

    static int TriangleCount(const std::shared_ptr<WeakValue>& options)
    {
        return IntOf(QDXCommandsNamespace::StrongTypeBase::GetPropertyValue(
            options->GetData(), options->GetRootName(), "triangleCount"));
    }
};

TEST_F(TessellateCommand, TakesItsSettingsFromTheOptionsAndGivesTheCountBack)
{
    const std::shared_ptr<WeakValue> sphere = SphereOfRadius(2.0);
    const std::shared_ptr<WeakValue> options = CreateOptions();
    EXPECT_EQ(TriangleCount(options), 0);

    // The command registers no return value, so the result is null and the count can be read only
    // from the options.
    EXPECT_TRUE(Run("SampleGeometry", "tessellate", {sphere, options})->IsNull());
    // For radius 2 the largest angle is 2 * acos(0.995), about 0.2001, so 31.4 segments are
    // rounded up to 32. With 16 rings that makes 2 * 32 * 15 = 960.
    EXPECT_EQ(TriangleCount(options), 960) << "the defaults: tolerance 0.01, at least 8 segments";

    Set(options, "tolerance", CreateWeakValue(0.5));
    Run("SampleGeometry", "tessellate", {sphere, options});
    // This tolerance alone would need only 5 segments, so the minimum of 8 decides: 2 * 8 * 3 =
    // 48.
    EXPECT_EQ(TriangleCount(options), 48) << "8 segments, 4 rings";

    // The tolerance of 0.5 stays set in the options. The odd 13 becomes 14, giving 2 * 14 * 6 =
    // 168.
    Set(options, "minimumSegments", CreateWeakValue(13));
    Run("SampleGeometry", "tessellate", {sphere, options});
    EXPECT_EQ(TriangleCount(options), 168) << "rounded up to 14 segments, 7 rings";
}

TEST_F(TessellateCommand, RejectsSettingsItCannotMeet)
{
    const std::shared_ptr<WeakValue> sphere = SphereOfRadius(2.0);
    struct Case
    {
        const char* option;
        std::shared_ptr<WeakValue> value;
        const char* message;
    };
    // At radius 2 a tolerance of 1e-12 would need about three million segments, far over the limit
    // of 10000. The values 2 and 10001 lie just outside the accepted range.
    const Case cases[] = {
        {"tolerance", CreateWeakValue(0.0), "The tolerance must be a positive number."},
        {"tolerance", CreateWeakValue(1e-12), "The tolerance is too fine for a sphere of this radius."},
        {"minimumSegments", CreateWeakValue(2),
         "The minimum number of segments must lie between 3 and 10000."},
        {"minimumSegments", CreateWeakValue(10001),
         "The minimum number of segments must lie between 3 and 10000."},
    };
    for (const Case& c : cases)
    {
        // Fresh options for each case keep one bad setting from hiding another, and ensure that
        // the count starts at 0 for the last check.
        const std::shared_ptr<WeakValue> options = CreateOptions();
        Set(options, c.option, c.value);
        EXPECT_EQ(MessageOf<std::invalid_argument>(
                      [&] {
                          Run("SampleGeometry", "tessellate", {sphere, options});
                      }),
                  c.message)
            << "for " << c.option;
        EXPECT_EQ(TriangleCount(options), 0) << "a failed run copies nothing back, for " << c.option;
    }
}

} // namespace
