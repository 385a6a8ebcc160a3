// Sphere.cpp - The sample's own value type: a sphere centred at the origin.
#include "Sphere.h"

double Sample::Sphere::Volume() const
{
    constexpr double pi = 3.14159265358979323846;
    return 4.0 / 3.0 * pi * radius * radius * radius;
}
