// IQDXViewServices_QDX.cpp - The service set through which commands drive the host's active view.
#include "IQDXViewServices_QDX.h"

#include "HostServices/RegisteredServiceSet_QDX.h"

// Passes view operations such as zooming, standard views, display switches and drawing to matching
// Impl methods, which a host overrides to act on its view. Where a host overrides nothing, the
// defaults in the second half apply: void operations do nothing and bool ones return a fixed
// answer. GetActiveViewServices is the way in: it runs the getter registered under
// "GetActiveViewCollection" and queries the resulting collection for this type. The explicit
// instantiation below emits the code of that query here.
template QDX_API IQDXViewServices* QDXServiceSetCollectionBase::QueryServiceSet<IQDXViewServices>() const;

using QDXCommandsNamespace::Color24;

IQDXViewServices::IQDXViewServices() = default;

IQDXViewServices::~IQDXViewServices() = default;

const std::string& IQDXViewServices::ServiceSetName()
{
    // Built once: every command run looks services up by this name.
    static const std::string name = "IQDXViewServices";
    return name;
}

// Null when no getter is registered, when it yields no collection, or when the collection lacks
// this set, so test the result before use.
IQDXViewServices* IQDXViewServices::GetActiveViewServices()
{
    // The host keeps the view services alive; the collection is released here.
    static QDXCommandsNamespace::Internal::CachedCollectionGetter getter("GetActiveViewCollection");
    // Get() repeats the name lookup only after a new registration, but the getter itself runs on
    // every call, so the result follows a change of active view. Only the raw pointer outlives
    // this statement.
    return QDXCommandsNamespace::Internal::FindRegisteredServiceSet<IQDXViewServices>(getter.Get()).services;
}

void IQDXViewServices::ZoomToBox(double a, double b, double c, double d, double e, double f)
{
    ZoomToBoxImpl(a, b, c, d, e, f);
}

void IQDXViewServices::UpdateDisplay()
{
    UpdateDisplayImpl();
}

void IQDXViewServices::Rerender()
{
    RerenderImpl();
}

void IQDXViewServices::Iso()
{
    IsoImpl();
}

void IQDXViewServices::Front()
{
    FrontImpl();
}

void IQDXViewServices::Back()
{
    BackImpl();
}

void IQDXViewServices::Top()
{
    TopImpl();
}

void IQDXViewServices::Bottom()
{
    BottomImpl();
}

void IQDXViewServices::Right()
{
    RightImpl();
}

void IQDXViewServices::Left()
{
    LeftImpl();
}

void IQDXViewServices::DisplayFaces(bool show)
{
    DisplayFacesImpl(show);
}

void IQDXViewServices::DisplayEdges(bool show)
{
    DisplayEdgesImpl(show);
}

void IQDXViewServices::DisplayVertices(bool show)
{
    DisplayVerticesImpl(show);
}

void IQDXViewServices::DisplayTessellation(bool show)
{
    DisplayTessellationImpl(show);
}

void IQDXViewServices::DisplayClouds(bool show)
{
    DisplayCloudsImpl(show);
}

void IQDXViewServices::DisplayPMI(bool show)
{
    DisplayPMIImpl(show);
}

void IQDXViewServices::DisplayAxes(bool show)
{
    DisplayAxesImpl(show);
}

// All nine values come back through the references, and no success flag tells whether they were
// written.
void IQDXViewServices::GetCamera(double& a, double& b, double& c, double& d, double& e, double& f, double& g,
                                 double& h, double& i)
{
    GetCameraImpl(a, b, c, d, e, f, g, h, i);
}

void IQDXViewServices::SetCamera(double a, double b, double c, double d, double e, double f, double g,
                                 double h, double i)
{
    SetCameraImpl(a, b, c, d, e, f, g, h, i);
}

bool IQDXViewServices::SetTessellationParameters(double a, double b, double c)
{
    return SetTessellationParametersImpl(a, b, c);
}

// Test the result before reading a, b and c: the default returns false and leaves them as the
// caller set them.
bool IQDXViewServices::GetTessellationParameters(double& a, double& b, double& c)
{
    return GetTessellationParametersImpl(a, b, c);
}

void IQDXViewServices::SetUseIncrementalRendering(bool use)
{
    SetUseIncrementalRenderingImpl(use);
}

bool IQDXViewServices::GetUseIncrementalRendering() const
{
    return GetUseIncrementalRenderingImpl();
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the API passes the colour by value.
void IQDXViewServices::DrawArrow(double a, double b, double c, double d, double e, double f, Color24 color)
{
    DrawArrowImpl(a, b, c, d, e, f, color);
}

// The vectors are non-const references, so an override is able to change the caller's data.
void IQDXViewServices::DrawTessellationData(std::vector<float>& a, std::vector<float>& b,
                                            std::vector<float>& c, std::vector<int>& d)
{
    DrawTessellationDataImpl(a, b, c, d);
}

void IQDXViewServices::ClearDrawingObjects()
{
    ClearDrawingObjectsImpl();
}

// Defaults of the virtual operations; the camera operations have none.

std::string IQDXViewServices::GetServiceSetNameImpl()
{
    // RegisterService files a set under this name, so an override returning another string would
    // be filed under that string instead.
    return ServiceSetName();
}

// An empty default lets ZoomToBox return normally on a host that does not implement it; the view
// simply stays as it was.
void IQDXViewServices::ZoomToBoxImpl(double /*a*/, double /*b*/, double /*c*/, double /*d*/, double /*e*/,
                                     double /*f*/)
{
}

void IQDXViewServices::UpdateDisplayImpl() {}

void IQDXViewServices::RerenderImpl() {}

void IQDXViewServices::IsoImpl() {}

void IQDXViewServices::FrontImpl() {}

void IQDXViewServices::BackImpl() {}

void IQDXViewServices::TopImpl() {}

void IQDXViewServices::BottomImpl() {}

void IQDXViewServices::RightImpl() {}

void IQDXViewServices::LeftImpl() {}

void IQDXViewServices::DisplayFacesImpl(bool /*show*/) {}

void IQDXViewServices::DisplayEdgesImpl(bool /*show*/) {}

void IQDXViewServices::DisplayVerticesImpl(bool /*show*/) {}

void IQDXViewServices::DisplayTessellationImpl(bool /*show*/) {}

void IQDXViewServices::DisplayCloudsImpl(bool /*show*/) {}

void IQDXViewServices::DisplayPMIImpl(bool /*show*/) {}

void IQDXViewServices::DisplayAxesImpl(bool /*show*/) {}

bool IQDXViewServices::SetTessellationParametersImpl(double /*a*/, double /*b*/, double /*c*/)
{
    // False reports that the three values were not taken over.
    return false;
}

bool IQDXViewServices::GetTessellationParametersImpl(double& /*a*/, double& /*b*/, double& /*c*/)
{
    return false;
}

void IQDXViewServices::SetUseIncrementalRenderingImpl(bool /*use*/) {}

bool IQDXViewServices::GetUseIncrementalRenderingImpl() const
{
    // A fixed answer, not stored state: with both defaults in place,
    // SetUseIncrementalRendering(false) followed by GetUseIncrementalRendering() still gives true.
    return true;
}

// The API passes the colour by value.
// NOLINTBEGIN(performance-unnecessary-value-param)
void IQDXViewServices::DrawArrowImpl(double /*a*/, double /*b*/, double /*c*/, double /*d*/, double /*e*/,
                                     double /*f*/, Color24 /*color*/)
{
}
// NOLINTEND(performance-unnecessary-value-param)

void IQDXViewServices::DrawTessellationDataImpl(std::vector<float>& /*a*/, std::vector<float>& /*b*/,
                                                std::vector<float>& /*c*/, std::vector<int>& /*d*/)
{
}

void IQDXViewServices::ClearDrawingObjectsImpl() {}
