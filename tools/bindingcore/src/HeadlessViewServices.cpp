// HeadlessViewServices.cpp - A view that draws nothing and keeps its state for scripts and tests to read.
#include "HeadlessViewServices.h"

#include <sstream>

namespace QDXHost
{
namespace
{

// Stands in for a real view by recording each request in one ViewState instead of drawing. The
// interface calls overwrite or append to that state, the getters hand it back, and Describe turns
// the whole of it into text. Zooming is the one call that computes something, as it moves the
// camera to match the box.
template <class Values> void WriteNumbers(std::wostringstream& out, const Values& values)
{
    const char* separator = "";
    for (const auto value : values)
    {
        out << separator << value;
        separator = " ";
    }
}

const char* OnOff(bool value)
{
    return value ? "on" : "off";
}

} // namespace

void HeadlessViewServices::ZoomToBoxImpl(double minX, double minY, double minZ, double maxX, double maxY,
                                         double maxZ)
{
    _state.hasZoomBox = true;
    _state.zoomBox = {minX, minY, minZ, maxX, maxY, maxZ};
    // The camera keeps its direction and distance and looks at the centre of the box.
    for (std::size_t axis = 0; axis < 3; ++axis)
    {
        const double centre = (_state.zoomBox[axis] + _state.zoomBox[axis + 3]) / 2;
        // The eye moves by the same amount as the target, so it must be updated while the old
        // target is still stored; the other way round the shift would be zero. From eye (0, 0, 10)
        // and target (0, 0, 0), the box (0, 0, 0) to (2, 4, 6) gives target (1, 2, 3) and eye (1,
        // 2, 13).
        _state.camera[axis] += centre - _state.camera[axis + 3];
        _state.camera[axis + 3] = centre;
    }
}

// Hands the values out in the order SetCameraImpl takes them, so a camera that was read can be set
// again unchanged.
void HeadlessViewServices::GetCameraImpl(double& a, double& b, double& c, double& d, double& e, double& f,
                                         double& g, double& h, double& i)
{
    const auto& camera = _state.camera;
    a = camera[0];
    b = camera[1];
    c = camera[2];
    d = camera[3];
    e = camera[4];
    f = camera[5];
    g = camera[6];
    h = camera[7];
    i = camera[8];
}

void HeadlessViewServices::SetCameraImpl(double a, double b, double c, double d, double e, double f, double g,
                                         double h, double i)
{
    _state.camera = {a, b, c, d, e, f, g, h, i};
}

bool HeadlessViewServices::SetTessellationParametersImpl(double chordHeight, double angle,
                                                         double maxEdgeLength)
{
    // One negative value refuses the whole set and leaves the earlier parameters in place; zero is
    // accepted.
    if (chordHeight < 0 || angle < 0 || maxEdgeLength < 0)
    {
        return false;
    }
    _state.tessellation = {chordHeight, angle, maxEdgeLength};
    return true;
}

bool HeadlessViewServices::GetTessellationParametersImpl(double& chordHeight, double& angle,
                                                         double& maxEdgeLength)
{
    chordHeight = _state.tessellation[0];
    angle = _state.tessellation[1];
    maxEdgeLength = _state.tessellation[2];
    // There are parameters to report even before any were set, because ViewState starts with
    // defaults.
    return true;
}

void HeadlessViewServices::DrawArrowImpl(double x1, double y1, double z1, double x2, double y2, double z2,
                                         QDXCommandsNamespace::Color24 color)
{
    DrawnObject arrow;
    arrow.kind = DrawnObject::Arrow;
    arrow.points = {x1, y1, z1, x2, y2, z2};
    arrow.color = color;
    _state.drawnObjects.push_back(arrow);
}

void HeadlessViewServices::DrawTessellationDataImpl(std::vector<float>& coordinates,
                                                    std::vector<float>& normals, std::vector<float>& colors,
                                                    std::vector<int>& indices)
{
    DrawnObject triangles;
    triangles.kind = DrawnObject::Tessellation;
    // The arrays are copied, so the record does not change when the caller reuses its vectors.
    triangles.coordinates = coordinates;
    triangles.normals = normals;
    triangles.colors = colors;
    triangles.indices = indices;
    _state.drawnObjects.push_back(triangles);
}

std::wstring HeadlessViewServices::Describe() const
{
    // The names must stay in the index order in which the Display methods store their flags in
    // _state.display, and there must be one for each flag.
    static const char* const toggleNames[] = {"faces",  "edges", "vertices", "tessellation",
                                              "clouds", "pmi",   "axes"};
    std::wostringstream out;
    out << "camera: ";
    // Numbers use the stream's default format of six significant digits, so 1234567.5 appears as
    // 1.23457e+06; the text is not an exact copy of the state.
    WriteNumbers(out, _state.camera);
    // A wide stream has an inserter for narrow character pointers but none for std::string, hence
    // c_str().
    out << "\nstandard view: " << _state.standardView.c_str() << "\nzoom box: ";
    if (_state.hasZoomBox)
    {
        WriteNumbers(out, _state.zoomBox);
    }
    else
    {
        out << "none";
    }
    out << "\ndisplay:";
    for (std::size_t i = 0; i < _state.display.size(); ++i)
    {
        out << (i == 0 ? " " : ", ") << toggleNames[i] << ' ' << OnOff(_state.display[i]);
    }
    out << "\ntessellation: ";
    WriteNumbers(out, _state.tessellation);
    out << "\nincremental rendering: " << OnOff(_state.incrementalRendering)
        << "\ndisplay updates: " << _state.displayUpdates << "\nrerenders: " << _state.rerenders
        << "\ndrawn objects: " << _state.drawnObjects.size() << '\n';
    for (const DrawnObject& object : _state.drawnObjects)
    {
        if (object.kind == DrawnObject::Arrow)
        {
            out << "  arrow ";
            WriteNumbers(out, object.points);
            out << " color " << object.color.GetRed() << ' ' << object.color.GetGreen() << ' '
                << object.color.GetBlue() << '\n';
        }
        else
        {
            // Three indices make a triangle and three floats a vertex: 6 indices and 12
            // coordinates give "triangles 2 from 4 vertices".
            out << "  triangles " << object.indices.size() / 3 << " from " << object.coordinates.size() / 3
                << " vertices\n";
        }
    }
    return out.str();
}

} // namespace QDXHost
