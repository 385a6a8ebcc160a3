// HeadlessDocumentServices.h - A document without geometry that only keeps a bounding box.
#pragma once

#include "IQDXDocumentServices_QDX.h"

#include <array>

namespace QDXHost
{

/// The box is given as minimum x, y, z then maximum x, y, z; without one GetBoundingBox answers false.
class HeadlessDocumentServices : public IQDXDocumentServices
{
public:
    using Box = std::array<double, 6>;

    void SetBoundingBox(const Box& box);
    void ClearBoundingBox() { _hasBox = false; }
    bool HasBoundingBox() const { return _hasBox; }

private:
    bool GetBoundingBoxImpl(double& minX, double& minY, double& minZ, double& maxX, double& maxY,
                            double& maxZ) override;

    Box _box{};
    bool _hasBox = false;
};

} // namespace QDXHost
