// SphereConstructor.h - Sample.Geometry.Sphere: a constructor command that returns a new value.
#pragma once

#include "CommandBase_QDX.h"
#include "IDocumentationFormatter_QDX.h"
#include "Sphere.h"

#include <string>

namespace Sample
{

/// A constructor command: IsAConstructor() is true, so the module publishes it with its first letter
/// upper-cased and scripts call Sample.Geometry.Sphere(2) as they would call a constructor. It
/// returns a value of the sample's own strong type and has a detailed description written through
/// the documentation formatter.
class SphereConstructor : public CommandBase
{
public:
    SphereConstructor();

    bool IsAConstructor() const override { return true; }

private:
    void RegisterReflectionInfo();
    void RunImpl() override;

    /// The same prose comes out as wiki markup on the documentation page and as plain help text.
    static std::wstring DetailedDescription(const IDocumentationFormatter& formatter);

    double _radius = 1.0;
    Sphere _sphere;
};

} // namespace Sample
