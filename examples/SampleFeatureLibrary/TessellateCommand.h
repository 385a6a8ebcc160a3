// TessellateCommand.h - Sample.Geometry.tessellate: settings and results in an options object.
#pragma once

#include "CommandBase_QDX.h"
#include "Sphere.h"

namespace Sample
{

/// Properties that are optional and named in no signature are reached only through an options
/// object: the script creates one with Sample.Geometry.tessellate.createOptions(), sets tolerance
/// and minimumSegments on it, and passes it as the last argument. After the run the command's
/// output triangleCount is copied back into that options object.
class TessellateCommand : public CommandBase
{
public:
    TessellateCommand();

private:
    void RegisterReflectionInfo();
    void RunImpl() override;

    Sphere _sphere;
    double _tolerance = 0.01;
    int _minimumSegments = 8;
    int _triangleCount = 0;
};

} // namespace Sample
