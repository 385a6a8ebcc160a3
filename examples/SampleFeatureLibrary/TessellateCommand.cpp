// TessellateCommand.cpp - Sample.Geometry.tessellate: settings and results in an options object.
#include "TessellateCommand.h"

#include "SphereType.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

Sample::TessellateCommand::TessellateCommand()
{
    RegisterReflectionInfo();
}

void Sample::TessellateCommand::RegisterReflectionInfo()
{
    RegisterCommandInfo("tessellate", L"Splits the surface of a sphere into triangles and counts them.");
    RegisterMember<&TessellateCommand::_sphere>("sphere", L"The sphere to split.", In, Required);
    // The options: optional and in no signature. The constructor's values are their defaults.
    RegisterOptionMember<&TessellateCommand::_tolerance>(
        "tolerance", L"The largest distance allowed between a triangle and the sphere; 0.01 by default.");
    RegisterOptionMember<&TessellateCommand::_minimumSegments>(
        "minimumSegments", L"The fewest segments around the sphere, from 3 to 10000; 8 by default.");
    // An output: copied into the options object passed, where the script reads it.
    RegisterOptionMember<&TessellateCommand::_triangleCount>("triangleCount",
                                                             L"The number of triangles made.", Out);

    RegisterArgList({"sphere"});
}

// A latitude-longitude mesh: segments around the sphere, half as many rings from pole to pole; the
// rings at the poles are fans of one triangle per segment, every other ring two.
void Sample::TessellateCommand::RunImpl()
{
    if (!(_tolerance > 0.0))
    {
        throw std::invalid_argument("The tolerance must be a positive number.");
    }
    // Bounds that keep the triangle count within an int.
    constexpr int maximumSegments = 10000;
    if (_minimumSegments < 3 || _minimumSegments > maximumSegments)
    {
        throw std::invalid_argument("The minimum number of segments must lie between 3 and 10000.");
    }
    constexpr double pi = 3.14159265358979323846;
    int segments = _minimumSegments;
    if (_tolerance < _sphere.radius)
    {
        // A chord of angle a lies radius * (1 - cos(a / 2)) inside the sphere at its middle.
        const double largestAngle = 2.0 * std::acos(1.0 - _tolerance / _sphere.radius);
        const double needed = std::ceil(2.0 * pi / largestAngle);
        if (needed > maximumSegments)
        {
            throw std::invalid_argument("The tolerance is too fine for a sphere of this radius.");
        }
        segments = std::max(segments, static_cast<int>(needed));
    }
    segments += segments % 2;
    const int rings = segments / 2;
    _triangleCount = 2 * segments * (rings - 1);
}
