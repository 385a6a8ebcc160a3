// HeadlessViewServices.h - A view that draws nothing and keeps its state for scripts and tests to read.
#pragma once

#include "IQDXViewServices_QDX.h"

#include <array>
#include <string>
#include <vector>

namespace QDXHost
{

/// One arrow from (x1, y1, z1) to (x2, y2, z2), or one set of triangles: vertex coordinates, normals
/// and colours as floats, and vertex indices, three a triangle.
struct DrawnObject
{
    enum Kind
    {
        Arrow,
        Tessellation
    };
    Kind kind = Arrow;
    std::array<double, 6> points{};
    QDXCommandsNamespace::Color24 color;
    std::vector<float> coordinates;
    std::vector<float> normals;
    std::vector<float> colors;
    std::vector<int> indices;
};

/// The camera is nine values: eye, target and up vector. Display toggles are kept in the order
/// faces, edges, vertices, tessellation, clouds, PMI, axes. Tessellation parameters are chord height,
/// angle tolerance and maximum edge length; negative ones are refused.
struct ViewState
{
    std::array<double, 9> camera{0, 0, 10, 0, 0, 0, 0, 1, 0};
    std::string standardView = "iso";
    bool hasZoomBox = false;
    std::array<double, 6> zoomBox{};
    std::array<bool, 7> display{true, true, false, false, true, true, false};
    std::array<double, 3> tessellation{0.01, 0.5, 10};
    bool incrementalRendering = true;
    int displayUpdates = 0;
    int rerenders = 0;
    std::vector<DrawnObject> drawnObjects;
};

class HeadlessViewServices : public IQDXViewServices
{
public:
    const ViewState& GetState() const { return _state; }
    /// The state as text, one item a line, each line ended by a line feed.
    std::wstring Describe() const;

private:
    void ZoomToBoxImpl(double minX, double minY, double minZ, double maxX, double maxY, double maxZ) override;
    void UpdateDisplayImpl() override { ++_state.displayUpdates; }
    void RerenderImpl() override { ++_state.rerenders; }
    void IsoImpl() override { _state.standardView = "iso"; }
    void FrontImpl() override { _state.standardView = "front"; }
    void BackImpl() override { _state.standardView = "back"; }
    void TopImpl() override { _state.standardView = "top"; }
    void BottomImpl() override { _state.standardView = "bottom"; }
    void RightImpl() override { _state.standardView = "right"; }
    void LeftImpl() override { _state.standardView = "left"; }
    void DisplayFacesImpl(bool show) override { _state.display[0] = show; }
    void DisplayEdgesImpl(bool show) override { _state.display[1] = show; }
    void DisplayVerticesImpl(bool show) override { _state.display[2] = show; }
    void DisplayTessellationImpl(bool show) override { _state.display[3] = show; }
    void DisplayCloudsImpl(bool show) override { _state.display[4] = show; }
    void DisplayPMIImpl(bool show) override { _state.display[5] = show; }
    void DisplayAxesImpl(bool show) override { _state.display[6] = show; }
    void GetCameraImpl(double& a, double& b, double& c, double& d, double& e, double& f, double& g, double& h,
                       double& i) override;
    void SetCameraImpl(double a, double b, double c, double d, double e, double f, double g, double h,
                       double i) override;
    bool SetTessellationParametersImpl(double chordHeight, double angle, double maxEdgeLength) override;
    bool GetTessellationParametersImpl(double& chordHeight, double& angle, double& maxEdgeLength) override;
    void SetUseIncrementalRenderingImpl(bool use) override { _state.incrementalRendering = use; }
    bool GetUseIncrementalRenderingImpl() const override { return _state.incrementalRendering; }
    void DrawArrowImpl(double x1, double y1, double z1, double x2, double y2, double z2,
                       QDXCommandsNamespace::Color24 color) override;
    void DrawTessellationDataImpl(std::vector<float>& coordinates, std::vector<float>& normals,
                                  std::vector<float>& colors, std::vector<int>& indices) override;
    void ClearDrawingObjectsImpl() override { _state.drawnObjects.clear(); }

    ViewState _state;
};

} // namespace QDXHost
