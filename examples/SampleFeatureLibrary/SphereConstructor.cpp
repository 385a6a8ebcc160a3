// SphereConstructor.cpp - Sample.Geometry.Sphere: a constructor command that returns a new value.
#include "SphereConstructor.h"

#include "SphereType.h"

#include <cmath>
#include <stdexcept>

Sample::SphereConstructor::SphereConstructor()
{
    RegisterReflectionInfo();
}

void Sample::SphereConstructor::RegisterReflectionInfo()
{
    // Registered as "sphere"; being a constructor, it is published as "Sphere".
    RegisterCommandInfo("sphere", L"Creates a sphere of the given radius, centred at the origin.",
                        &DetailedDescription);
    RegisterMember<&SphereConstructor::_radius>("radius", L"The radius of the sphere; it must be positive.",
                                                In, Required);
    // Sphere finds SampleSphere through the StrongTypeOf specialisation of SphereType.h.
    RegisterReturnMember<&SphereConstructor::_sphere>(L"The new sphere.");

    RegisterArgList({"radius"});
}

void Sample::SphereConstructor::RunImpl()
{
    if (!(_radius > 0.0) || !std::isfinite(_radius))
    {
        throw std::invalid_argument("The radius must be a positive number.");
    }
    _sphere.radius = _radius;
}

std::wstring Sample::SphereConstructor::DetailedDescription(const IDocumentationFormatter& formatter)
{
    return L"Pass the sphere on to " + formatter.CodeElement(L"Sample.Geometry.tessellate") +
           L" to split its surface into triangles." + formatter.ParagraphBreak() +
           L"The radius must be a positive, finite number: " +
           formatter.CodeElement(L"Sample.Geometry.Sphere(0)") + L" fails.";
}
