// SphereConstructor.cpp - Sample.Geometry.Sphere: a constructor command that returns a new value.
#include "SphereConstructor.h"

#include "MemberAccessors.h"
#include "SphereType.h"

#include <cmath>
#include <stdexcept>
#include <utility>

using QDXCommandsNamespace::DoubleType;

Sample::SphereConstructor::SphereConstructor()
{
    RegisterReflectionInfo();
}

void Sample::SphereConstructor::RegisterReflectionInfo()
{
    using Radius = MemberAccessors<SphereConstructor, double, &SphereConstructor::_radius>;
    using Result = MemberAccessors<SphereConstructor, Sphere, &SphereConstructor::_sphere>;

    // Registered as "sphere"; being a constructor, it is published as "Sphere".
    RegisterCommandInfo("sphere", L"Creates a sphere of the given radius, centred at the origin.",
                        &DetailedDescription);
    RegisterProperty<double, DoubleType>("radius", L"The radius of the sphere; it must be positive.",
                                         EMPTY_DETAILED_DESCRIPTION, In, Required, &Radius::Set, &Radius::Get,
                                         &Radius::SetByValue, &Radius::GetByValue);
    // SampleSphere travels by pointer, so the exported pair is the object form.
    RegisterReturnValue<Sphere, SphereType>(L"The new sphere.", EMPTY_DETAILED_DESCRIPTION, &Result::Set,
                                            &Result::Get, &Result::SetObject, &Result::GetObjectCopy);

    ArgumentList signature;
    signature.AddArgument("radius");
    RegisterArgList(std::move(signature), nullptr);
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
