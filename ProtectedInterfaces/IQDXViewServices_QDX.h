// IQDXViewServices_QDX.h - The service set through which commands drive the host's active view.
#pragma once

#include "Color24_QDX.h"
#include "IQDXServiceSet_QDX.h"
#include "QDXExport_QDX.h"
#include "QDXServiceSetCollectionBase_QDX.h"

#include <string>
#include <vector>

/// The host derives from this class and must override every protected operation; the drawing
/// operations do nothing unless overridden. The meaning and order of the coordinates, camera values,
/// tessellation parameters and vectors are agreed between the host and the commands that use them.
class QDX_API IQDXViewServices : public IQDXServiceSet
{
public:
    IQDXViewServices();
    ~IQDXViewServices() override;

    /// "IQDXViewServices".
    static const std::string& ServiceSetName();
    /// The view services of the collection registered under "GetActiveViewCollection", or null. The
    /// pointer does not own them.
    static IQDXViewServices* GetActiveViewServices();

    void ZoomToBox(double a, double b, double c, double d, double e, double f);
    void UpdateDisplay();
    void Rerender();

    void Iso();
    void Front();
    void Back();
    void Top();
    void Bottom();
    void Right();
    void Left();

    void DisplayFaces(bool show);
    void DisplayEdges(bool show);
    void DisplayVertices(bool show);
    void DisplayTessellation(bool show);
    void DisplayClouds(bool show);
    void DisplayPMI(bool show);
    void DisplayAxes(bool show);

    void GetCamera(double& a, double& b, double& c, double& d, double& e, double& f, double& g, double& h,
                   double& i);
    void SetCamera(double a, double b, double c, double d, double e, double f, double g, double h, double i);

    bool SetTessellationParameters(double a, double b, double c);
    bool GetTessellationParameters(double& a, double& b, double& c);
    void SetUseIncrementalRendering(bool use);
    bool GetUseIncrementalRendering() const;

    void DrawArrow(double a, double b, double c, double d, double e, double f,
                   QDXCommandsNamespace::Color24 color);
    void DrawTessellationData(std::vector<float>& a, std::vector<float>& b, std::vector<float>& c,
                              std::vector<int>& d);
    void ClearDrawingObjects();

private:
    std::string GetServiceSetNameImpl() override;

protected:
    // Pure; apart from the camera operations each has a base body a derived class may call, which
    // does nothing, answers false for the tessellation parameters and true for incremental rendering.
    virtual void ZoomToBoxImpl(double a, double b, double c, double d, double e, double f) = 0;
    virtual void UpdateDisplayImpl() = 0;
    virtual void RerenderImpl() = 0;
    virtual void IsoImpl() = 0;
    virtual void FrontImpl() = 0;
    virtual void BackImpl() = 0;
    virtual void TopImpl() = 0;
    virtual void BottomImpl() = 0;
    virtual void RightImpl() = 0;
    virtual void LeftImpl() = 0;
    virtual void DisplayFacesImpl(bool show) = 0;
    virtual void DisplayEdgesImpl(bool show) = 0;
    virtual void DisplayVerticesImpl(bool show) = 0;
    virtual void DisplayTessellationImpl(bool show) = 0;
    virtual void DisplayCloudsImpl(bool show) = 0;
    virtual void DisplayPMIImpl(bool show) = 0;
    virtual void DisplayAxesImpl(bool show) = 0;
    virtual void GetCameraImpl(double& a, double& b, double& c, double& d, double& e, double& f, double& g,
                               double& h, double& i) = 0;
    virtual void SetCameraImpl(double a, double b, double c, double d, double e, double f, double g, double h,
                               double i) = 0;
    virtual bool SetTessellationParametersImpl(double a, double b, double c) = 0;
    virtual bool GetTessellationParametersImpl(double& a, double& b, double& c) = 0;
    virtual void SetUseIncrementalRenderingImpl(bool use) = 0;
    virtual bool GetUseIncrementalRenderingImpl() const = 0;

private:
    virtual void DrawArrowImpl(double a, double b, double c, double d, double e, double f,
                               QDXCommandsNamespace::Color24 color);
    virtual void DrawTessellationDataImpl(std::vector<float>& a, std::vector<float>& b, std::vector<float>& c,
                                          std::vector<int>& d);
    virtual void ClearDrawingObjectsImpl();
};

extern template QDX_API IQDXViewServices*
QDXServiceSetCollectionBase::QueryServiceSet<IQDXViewServices>() const;
