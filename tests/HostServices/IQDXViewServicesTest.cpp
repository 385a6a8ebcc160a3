// IQDXViewServicesTest.cpp - The view service set: forwarding, defaults and the active view.
#include "IQDXViewServices_QDX.h"

#include "RecordingApplicationServices.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

using QDXCommandsNamespace::Color24;
using QDXTesting::ActiveViewCollectionName;
using QDXTesting::NoGetter;
using QDXTesting::ScopedCollectionGetter;
using QDXTesting::TestServiceSetCollection;

namespace
{

// Overrides every pure operation but the camera ones with the base bodies.
class WithoutCamera : public IQDXViewServices
{
protected:
    // The qualified call runs the base class's own body, which a pure virtual function may still
    // have. Without the IQDXViewServices:: prefix the call would dispatch back to this override
    // and recurse without end. The overrides below follow the same pattern, and those with a
    // result hand the base answer back unchanged.
    void ZoomToBoxImpl(double a, double b, double c, double d, double e, double f) override
    {
        IQDXViewServices::ZoomToBoxImpl(a, b, c, d, e, f);
    }
    void UpdateDisplayImpl() override { IQDXViewServices::UpdateDisplayImpl(); }
    void RerenderImpl() override { IQDXViewServices::RerenderImpl(); }
    void IsoImpl() override { IQDXViewServices::IsoImpl(); }
    void FrontImpl() override { IQDXViewServices::FrontImpl(); }
    void BackImpl() override { IQDXViewServices::BackImpl(); }
    void TopImpl() override { IQDXViewServices::TopImpl(); }
    void BottomImpl() override { IQDXViewServices::BottomImpl(); }
    void RightImpl() override { IQDXViewServices::RightImpl(); }
    void LeftImpl() override { IQDXViewServices::LeftImpl(); }
    void DisplayFacesImpl(bool show) override { IQDXViewServices::DisplayFacesImpl(show); }
    void DisplayEdgesImpl(bool show) override { IQDXViewServices::DisplayEdgesImpl(show); }
    void DisplayVerticesImpl(bool show) override { IQDXViewServices::DisplayVerticesImpl(show); }
    void DisplayTessellationImpl(bool show) override { IQDXViewServices::DisplayTessellationImpl(show); }
    void DisplayCloudsImpl(bool show) override { IQDXViewServices::DisplayCloudsImpl(show); }
    void DisplayPMIImpl(bool show) override { IQDXViewServices::DisplayPMIImpl(show); }
    void DisplayAxesImpl(bool show) override { IQDXViewServices::DisplayAxesImpl(show); }
    bool SetTessellationParametersImpl(double a, double b, double c) override
    {
        return IQDXViewServices::SetTessellationParametersImpl(a, b, c);
    }
    bool GetTessellationParametersImpl(double& a, double& b, double& c) override
    {
        return IQDXViewServices::GetTessellationParametersImpl(a, b, c);
    }
    void SetUseIncrementalRenderingImpl(bool use) override
    {
        IQDXViewServices::SetUseIncrementalRenderingImpl(use);
    }
    bool GetUseIncrementalRenderingImpl() const override
    {
        return IQDXViewServices::GetUseIncrementalRenderingImpl();
    }
};

// Adds the two camera overrides that WithoutCamera leaves out, which makes the class concrete and
// lets the tests create it. Both bodies are empty, so GetCameraImpl leaves its nine arguments as
// the caller set them.
class BaseBodiedView : public WithoutCamera
{
protected:
    void GetCameraImpl(double&, double&, double&, double&, double&, double&, double&, double&,
                       double&) override
    {
    }
    void SetCameraImpl(double, double, double, double, double, double, double, double, double) override {}
};

// The three checks work together at compile time. The interface is abstract, it stays abstract
// when the camera overrides are missing, and it becomes concrete once they are added. A further
// pure operation would break the third check, and making both camera operations non-pure would
// break the second.
static_assert(std::is_abstract<IQDXViewServices>::value, "the view operations must be pure");
static_assert(std::is_abstract<WithoutCamera>::value, "a host must override the camera operations");
static_assert(!std::is_abstract<BaseBodiedView>::value, "the pure operations are all a host must override");

TEST(IQDXViewServices, TheBaseBodiesAnswerFalseForTessellationAndTrueForIncrementalRendering)
{
    BaseBodiedView view;
    // Distinct nonzero start values show whether the base body writes to its outputs: the test
    // expects 1.0, 2.0 and 3.0 back together with the answer false.
    double a = 1.0;
    double b = 2.0;
    double c = 3.0;
    EXPECT_FALSE(view.SetTessellationParameters(0.1, 0.2, 0.3));
    EXPECT_FALSE(view.GetTessellationParameters(a, b, c));
    EXPECT_EQ(std::vector<double>({a, b, c}), (std::vector<double>{1.0, 2.0, 3.0}));
    // The setter is given false, yet the getter below is expected to answer true, so the base pair
    // does not act as a stored setting. A host that wants the flag remembered has to override
    // both.
    view.SetUseIncrementalRendering(false);
    // Reading through a const reference makes the test fail to compile if the getter loses its
    // const.
    const IQDXViewServices& constView = view;
    EXPECT_TRUE(constView.GetUseIncrementalRendering());
}

// BaseBodiedView overrides none of the drawing operations, so these calls reach the base class.
// That makes them optional for a host, unlike the pure ones.
TEST(IQDXViewServices, DrawingIsAcceptedWithoutEffectUnlessOverridden)
{
    BaseBodiedView view;
    std::vector<float> points = {1.0f, 2.0f, 3.0f};
    std::vector<float> normals = {0.0f, 0.0f, 1.0f};
    std::vector<float> colors;
    std::vector<int> triangles = {0, 0, 0};
    view.DrawArrow(0.0, 0.0, 0.0, 1.0, 1.0, 1.0, Color24(255, 0, 0));
    view.DrawTessellationData(points, normals, colors, triangles);
    view.ClearDrawingObjects();
    EXPECT_EQ(points, (std::vector<float>{1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(normals, (std::vector<float>{0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(colors, std::vector<float>{});
    EXPECT_EQ(triangles, (std::vector<int>{0, 0, 0}));
}

// Builds one log entry by streaming the name and then each value behind a space, using a fold over
// the comma operator that keeps the argument order. Call("DisplayFaces", true) gives "DisplayFaces
// 1", since a bool streams as 1 or 0, and a double such as 1.0 comes out as "1". With no values
// the entry is just the name.
template <class... Values> std::string Call(const char* name, const Values&... values)
{
    std::ostringstream text;
    text << name;
    ((text << ' ' << values), ...);
    return text.str();
}

// Logs every operation with its arguments and fills what it is asked for.
class LoggingView : public IQDXViewServices
{
public:
    // Mutable because GetUseIncrementalRenderingImpl is const and still has to add its entry.
    mutable std::vector<std::string> log;

protected:
    void ZoomToBoxImpl(double a, double b, double c, double d, double e, double f) override
    {
        log.push_back(Call("ZoomToBox", a, b, c, d, e, f));
    }
    void UpdateDisplayImpl() override { log.push_back("UpdateDisplay"); }
    void RerenderImpl() override { log.push_back("Rerender"); }
    void IsoImpl() override { log.push_back("Iso"); }
    void FrontImpl() override { log.push_back("Front"); }
    void BackImpl() override { log.push_back("Back"); }
    void TopImpl() override { log.push_back("Top"); }
    void BottomImpl() override { log.push_back("Bottom"); }
    void RightImpl() override { log.push_back("Right"); }
    void LeftImpl() override { log.push_back("Left"); }
    void DisplayFacesImpl(bool show) override { log.push_back(Call("DisplayFaces", show)); }
    void DisplayEdgesImpl(bool show) override { log.push_back(Call("DisplayEdges", show)); }
    void DisplayVerticesImpl(bool show) override { log.push_back(Call("DisplayVertices", show)); }
    void DisplayTessellationImpl(bool show) override { log.push_back(Call("DisplayTessellation", show)); }
    void DisplayCloudsImpl(bool show) override { log.push_back(Call("DisplayClouds", show)); }
    void DisplayPMIImpl(bool show) override { log.push_back(Call("DisplayPMI", show)); }
    void DisplayAxesImpl(bool show) override { log.push_back(Call("DisplayAxes", show)); }
    void GetCameraImpl(double& a, double& b, double& c, double& d, double& e, double& f, double& g, double& h,
                       double& i) override
    {
        log.push_back("GetCamera");
        a = 1, b = 2, c = 3, d = 4, e = 5, f = 6, g = 7, h = 8, i = 9;
    }
    void SetCameraImpl(double a, double b, double c, double d, double e, double f, double g, double h,
                       double i) override
    {
        log.push_back(Call("SetCamera", a, b, c, d, e, f, g, h, i));
    }
    bool SetTessellationParametersImpl(double a, double b, double c) override
    {
        log.push_back(Call("SetTessellationParameters", a, b, c));
        // True here and false in GetUseIncrementalRenderingImpl are the opposite of what the base
        // bodies answer, so the test can tell a forwarded result from a default.
        return true;
    }
    bool GetTessellationParametersImpl(double& a, double& b, double& c) override
    {
        log.push_back("GetTessellationParameters");
        a = 0.5, b = 0.25, c = 0.125;
        return true;
    }
    void SetUseIncrementalRenderingImpl(bool use) override
    {
        log.push_back(Call("SetUseIncrementalRendering", use));
    }
    bool GetUseIncrementalRenderingImpl() const override
    {
        log.push_back("GetUseIncrementalRendering");
        return false;
    }

private:
    // The drawing overrides are private, which does not hinder the calls: access is checked on the
    // public function the caller names, not on the override that virtual dispatch selects.
    void DrawArrowImpl(double a, double b, double c, double d, double e, double f, Color24 color) override
    {
        // The expected entry ends in "10 20 30", which requires color getters whose results stream
        // as numbers; a character type would put characters into the log.
        log.push_back(Call("DrawArrow", a, b, c, d, e, f, color.GetRed(), color.GetGreen(), color.GetBlue()));
    }
    void DrawTessellationDataImpl(std::vector<float>& a, std::vector<float>& b, std::vector<float>& c,
                                  std::vector<int>& d) override
    {
        // The sizes are logged before the vector grows, so a call with four integers logs 4
        // although the caller ends up with five. The added element reaches the caller only if no
        // copy was made on the way here.
        log.push_back(Call("DrawTessellationData", a.size(), b.size(), c.size(), d.size()));
        d.push_back(42);
    }
    void ClearDrawingObjectsImpl() override { log.push_back("ClearDrawingObjects"); }
};

// Each public operation is called once and the whole log is compared at the end, so a missing,
// doubled, misdirected or reordered entry makes the test fail. An operation added to the sequence
// needs its entry at the same position in the expected list.
TEST(IQDXViewServices, PublicOperationsForwardToTheirOwnImplementation)
{
    LoggingView view;
    view.ZoomToBox(1, 2, 3, 4, 5, 6);
    view.UpdateDisplay();
    view.Rerender();
    view.Iso();
    view.Front();
    view.Back();
    view.Top();
    view.Bottom();
    view.Right();
    view.Left();
    view.DisplayFaces(true);
    view.DisplayEdges(false);
    view.DisplayVertices(true);
    view.DisplayTessellation(false);
    view.DisplayClouds(true);
    view.DisplayPMI(false);
    view.DisplayAxes(true);
    std::vector<double> camera(9, 0.0);
    view.GetCamera(camera[0], camera[1], camera[2], camera[3], camera[4], camera[5], camera[6], camera[7],
                   camera[8]);
    view.SetCamera(9, 8, 7, 6, 5, 4, 3, 2, 1);
    EXPECT_TRUE(view.SetTessellationParameters(0.1, 0.2, 0.3));
    std::vector<double> tessellation(3, 0.0);
    EXPECT_TRUE(view.GetTessellationParameters(tessellation[0], tessellation[1], tessellation[2]));
    // Passing true and expecting false back shows that the getter's answer comes from the
    // override, not from the value last set.
    view.SetUseIncrementalRendering(true);
    EXPECT_FALSE(view.GetUseIncrementalRendering());
    view.DrawArrow(0, 0, 0, 1, 2, 3, Color24(10, 20, 30));
    std::vector<float> a(1);
    std::vector<float> b(2);
    std::vector<float> c(3);
    std::vector<int> d(4);
    view.DrawTessellationData(a, b, c, d);
    view.ClearDrawingObjects();

    EXPECT_EQ(view.log, (std::vector<std::string>{"ZoomToBox 1 2 3 4 5 6",
                                                  "UpdateDisplay",
                                                  "Rerender",
                                                  "Iso",
                                                  "Front",
                                                  "Back",
                                                  "Top",
                                                  "Bottom",
                                                  "Right",
                                                  "Left",
                                                  "DisplayFaces 1",
                                                  "DisplayEdges 0",
                                                  "DisplayVertices 1",
                                                  "DisplayTessellation 0",
                                                  "DisplayClouds 1",
                                                  "DisplayPMI 0",
                                                  "DisplayAxes 1",
                                                  "GetCamera",
                                                  "SetCamera 9 8 7 6 5 4 3 2 1",
                                                  "SetTessellationParameters 0.1 0.2 0.3",
                                                  "GetTessellationParameters",
                                                  "SetUseIncrementalRendering 1",
                                                  "GetUseIncrementalRendering",
                                                  "DrawArrow 0 0 0 1 2 3 10 20 30",
                                                  "DrawTessellationData 1 2 3 4",
                                                  "ClearDrawingObjects"}));
    EXPECT_EQ(camera, (std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(tessellation, (std::vector<double>{0.5, 0.25, 0.125}));
    EXPECT_EQ(d.size(), 5u) << "the vectors are passed by reference";
    IQDXServiceSet& serviceSet = view;
    EXPECT_EQ(serviceSet.GetServiceSetName(), "IQDXViewServices");
}

// Answers with the view services' name without being an IQDXViewServices, so a lookup that went by
// the name alone would hand out a pointer of the wrong type.
class ImpostorView : public IQDXServiceSet
{
private:
    std::string GetServiceSetNameImpl() override { return IQDXViewServices::ServiceSetName(); }
};

// Each case lives in its own block, so its getter object is destroyed before the next one is
// created. The view outlives them all because it is declared outside; the collection is built from
// a reference to it.
TEST(IQDXViewServices, TheActiveViewIsFoundThroughItsRegisteredCollection)
{
    BaseBodiedView view;
    {
        ScopedCollectionGetter<ActiveViewCollectionName> getter(
            std::make_shared<TestServiceSetCollection>(view));
        EXPECT_EQ(IQDXViewServices::GetActiveViewServices(), &view);
    }
    {
        // Braces keep this a variable definition: if NoGetter names a type, the same line with
        // parentheses would declare a function.
        ScopedCollectionGetter<ActiveViewCollectionName> getter{NoGetter()};
        EXPECT_EQ(IQDXViewServices::GetActiveViewServices(), nullptr) << "without a getter";
    }
    {
        ScopedCollectionGetter<ActiveViewCollectionName> getter(nullptr);
        EXPECT_EQ(IQDXViewServices::GetActiveViewServices(), nullptr) << "without a collection";
    }
    {
        QDXTesting::RecordingApplicationServices application;
        ScopedCollectionGetter<ActiveViewCollectionName> getter(
            std::make_shared<TestServiceSetCollection>(application));
        EXPECT_EQ(IQDXViewServices::GetActiveViewServices(), nullptr) << "without view services";
    }
    {
        ImpostorView impostor;
        ScopedCollectionGetter<ActiveViewCollectionName> getter(
            std::make_shared<TestServiceSetCollection>(impostor));
        // Here the name matches and the type check has to refuse; an unchecked cast would return a
        // non-null pointer.
        EXPECT_EQ(IQDXViewServices::GetActiveViewServices(), nullptr) << "with another type under the name";
    }
}

} // namespace
