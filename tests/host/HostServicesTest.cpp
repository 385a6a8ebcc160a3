// HostServicesTest.cpp - The console application, the headless document and view, and their getters.
#include "HostServices.h"

#include "IQDXViewServices_QDX.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace QDXHost;
using QDXCommandsNamespace::Color24;
using QDXCommandsNamespace::Int8;

namespace
{

// Checks the services that stand in for an application, a document and a view where there is no
// window. The application writes to the two streams of the fixture, so a test can read back what
// was printed, while the document and the view keep what they are told for later queries. Most of
// the tests drive a service object directly. One goes through the getters of the library instead,
// which find a HostServices while it lives and answer null once it is destroyed.
class HostServicesTest : public ::testing::Test
{
protected:
    std::ostringstream out;
    std::ostringstream err;
};

} // namespace

TEST_F(HostServicesTest, MessagesGoToOutputAndWarningsAndErrorsToErrorOutputMarked)
{
    ConsoleApplicationServices application(out, err);
    application.PrintMessage(L"hello", IQDXApplicationCoreServices::Message);
    // This text already ends in a newline and gets no second one, whereas the messages without one
    // are completed. The newline inside the text starts no new marker.
    application.PrintMessage(L"two\nlines\n", IQDXApplicationCoreServices::Warning);
    application.PrintMessage(L"broken \u00E9", IQDXApplicationCoreServices::Error);
    // An empty message leaves no trace, not even its marker: the expected error output below ends
    // with the message before it.
    application.PrintMessage(L"", IQDXApplicationCoreServices::Error);
    // Print adds neither marker nor newline, which is why the expected output ends in the bare
    // word.
    application.Print(L"plain");
    EXPECT_EQ(out.str(), "[message] hello\nplain");
    EXPECT_EQ(err.str(), "[warning] two\nlines\n[error] broken \xC3\xA9\n");
}

// The script receives that report as an error, so the host's application leaves it to the error.
TEST_F(HostServicesTest, TheHostsApplicationLeavesTheReportOfAnUnexpectedSuccessToTheScriptsError)
{
    QDXHost::ScriptApplicationServices application(out, err);
    application.PrintMessage(L"CHANGE IN BEHAVIOR - POSSIBLE IMPROVEMENT. This command (x)",
                             IQDXApplicationCoreServices::Error);
    // Only the complete phrase reported as an error is held back. This shorter text is still
    // printed, and so is the complete phrase when it comes as a warning.
    application.PrintMessage(L"CHANGE IN BEHAVIOR", IQDXApplicationCoreServices::Error);
    application.PrintMessage(L"CHANGE IN BEHAVIOR - POSSIBLE IMPROVEMENT.",
                             IQDXApplicationCoreServices::Warning);
    EXPECT_EQ(err.str(),
              "[error] CHANGE IN BEHAVIOR\n[warning] CHANGE IN BEHAVIOR - POSSIBLE IMPROVEMENT.\n");
}

TEST_F(HostServicesTest, DefaultsStartNotSetAndReadBackWhatWasSet)
{
    ConsoleApplicationServices application(out, err);
    EXPECT_FALSE(application.GetDefaultFaceColor().HasValue());
    EXPECT_FALSE(application.GetDefaultTessEdgeColor().HasValue());
    EXPECT_FALSE(application.GetDefaultVertexAlpha().HasValue());
    EXPECT_FALSE(application.GetBackgroundColor(1).HasValue());
    EXPECT_FALSE(application.GetDefaultInputDirectory().HasValue());

    // The nullable is created empty and then assigned, so the setter receives one that holds a
    // value. Passing it without the assignment means not set, as the end of this test does.
    application.SetDefaultEdgeColor(IQDXApplicationCoreServices::NullableColor24() = Color24(1, 2, 3));
    application.SetDefaultEdgeAlpha(IQDXApplicationCoreServices::NullableInt8() = Int8(153));
    application.SetBackgroundColor(IQDXApplicationCoreServices::NullableColor24() = Color24(9, 9, 9), 2);
    application.SetDefaultOutputDirectory(IQDXApplicationCoreServices::NullableWString() =
                                              std::wstring(L"/tmp"));

    Color24 color;
    ASSERT_TRUE(application.GetDefaultEdgeColor().GetValue(color));
    EXPECT_TRUE(color == Color24(1, 2, 3));
    Int8 alpha;
    ASSERT_TRUE(application.GetDefaultEdgeAlpha().GetValue(alpha));
    EXPECT_EQ(alpha.Get(), 153);
    // Background colours are kept by index: setting number 2 leaves number 1 without a value.
    EXPECT_FALSE(application.GetBackgroundColor(1).HasValue());
    ASSERT_TRUE(application.GetBackgroundColor(2).GetValue(color));
    EXPECT_TRUE(color == Color24(9, 9, 9));
    std::wstring directory;
    ASSERT_TRUE(application.GetDefaultOutputDirectory().GetValue(directory));
    EXPECT_EQ(directory, L"/tmp");

    // An empty nullable takes the default back, so a caller can return to the not set state after
    // a colour was given.
    application.SetDefaultEdgeColor(IQDXApplicationCoreServices::NullableColor24());
    EXPECT_FALSE(application.GetDefaultEdgeColor().HasValue());
}

TEST_F(HostServicesTest, GettersReachTheLiveServicesOnly)
{
    // The getters are registered before there are any services and stay registered after these are
    // gone. They therefore have to look for the live object when they are called, not when they
    // are registered.
    HostServices::RegisterCollectionGetters();
    {
        HostServices services(out, err);
        EXPECT_EQ(IQDXViewServices::GetActiveViewServices(), &services.View());
        IQDXApplicationCoreServices::PrintMessageHelper(L"through the registry",
                                                        IQDXApplicationCoreServices::Message);
        EXPECT_EQ(out.str(), "[message] through the registry\n");
        const auto document =
            QDXServiceSetCollectionBase::GetServiceSetCollectionGetFunction("GetActiveDocumentCollection")();
        ASSERT_NE(document, nullptr);
        EXPECT_EQ(document->QueryServiceSet<IQDXDocumentServices>(), &services.Document());
        // The document's collection answers for the document interface alone; asking it for the
        // view gives null rather than the view of the same host.
        EXPECT_EQ(document->QueryServiceSet<IQDXViewServices>(), nullptr);
    }
    EXPECT_EQ(IQDXViewServices::GetActiveViewServices(), nullptr);
    EXPECT_EQ(QDXServiceSetCollectionBase::GetServiceSetCollectionGetFunction("GetApplicationCollection")(),
              nullptr);
}

TEST_F(HostServicesTest, DocumentAnswersItsBoundingBoxOnlyOnceOneIsSet)
{
    HeadlessDocumentServices document;
    // The box is filled with -1 so that the refused call can be seen to leave its output arguments
    // untouched.
    double box[6] = {-1, -1, -1, -1, -1, -1};
    EXPECT_FALSE(document.GetBoundingBox(box[0], box[1], box[2], box[3], box[4], box[5]));
    EXPECT_EQ(box[3], -1);
    document.SetBoundingBox({0, 1, 2, 3, 4, 5});
    ASSERT_TRUE(document.GetBoundingBox(box[0], box[1], box[2], box[3], box[4], box[5]));
    EXPECT_EQ(box[0], 0);
    EXPECT_EQ(box[5], 5);
}

TEST_F(HostServicesTest, ViewKeepsItsStateAndDescribesIt)
{
    HeadlessViewServices view;
    view.ZoomToBox(0, 0, 0, 2, 4, 6);
    view.Top();
    view.DisplayAxes(true);
    view.DisplayFaces(false);
    // The negative first value makes the view refuse the parameters. The description further down
    // shows 0.2 0.25 4, from the accepted call.
    EXPECT_FALSE(view.SetTessellationParameters(-1, 0.5, 1));
    EXPECT_TRUE(view.SetTessellationParameters(0.2, 0.25, 4));
    view.SetUseIncrementalRendering(false);
    view.Rerender();
    view.UpdateDisplay();
    // Repeated updates are counted and not merged, hence the 2 display updates in the description
    // against 1 rerender.
    view.UpdateDisplay();
    view.DrawArrow(0, 0, 0, 1, 0, 0, Color24(255, 0, 0));
    std::vector<float> coordinates{0, 0, 0, 1, 0, 0, 0, 1, 0};
    std::vector<float> none;
    std::vector<int> indices{0, 1, 2};
    // Nine coordinates make 3 vertices and three indices make 1 triangle. The two empty vectors
    // are accepted for the data that is not given.
    view.DrawTessellationData(coordinates, none, none, indices);

    double camera[9];
    view.GetCamera(camera[0], camera[1], camera[2], camera[3], camera[4], camera[5], camera[6], camera[7],
                   camera[8]);
    // The zoom box from (0, 0, 0) to (2, 4, 6) has its centre at (1, 2, 3), which the camera looks
    // at. Seen from the top, the camera stands above that point at the same x and y, here 10
    // higher: 3 + 10 = 13.
    EXPECT_EQ(camera[2], 13);
    EXPECT_EQ(view.Describe(), L"camera: 1 2 13 1 2 3 0 1 0\n"
                               L"standard view: top\n"
                               L"zoom box: 0 0 0 2 4 6\n"
                               L"display: faces off, edges on, vertices off, tessellation off, clouds on, "
                               L"pmi on, axes on\n"
                               L"tessellation: 0.2 0.25 4\n"
                               L"incremental rendering: off\n"
                               L"display updates: 2\n"
                               L"rerenders: 1\n"
                               L"drawn objects: 2\n"
                               L"  arrow 0 0 0 1 0 0 color 255 0 0\n"
                               L"  triangles 1 from 3 vertices\n");
    view.ClearDrawingObjects();
    EXPECT_TRUE(view.GetState().drawnObjects.empty());
}
