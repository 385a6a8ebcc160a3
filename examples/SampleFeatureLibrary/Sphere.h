// Sphere.h - The sample's own value type: a sphere centred at the origin.
#pragma once

namespace Sample
{

/// A plain value; its strong type SphereType lets it travel to scripts and back.
struct Sphere
{
    double radius = 0.0;

    double Volume() const;
};

} // namespace Sample
