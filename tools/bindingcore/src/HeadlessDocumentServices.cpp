// HeadlessDocumentServices.cpp - A document without geometry that only keeps a bounding box.
#include "HeadlessDocumentServices.h"

namespace QDXHost
{

void HeadlessDocumentServices::SetBoundingBox(const Box& box)
{
    _box = box;
    _hasBox = true;
}

bool HeadlessDocumentServices::GetBoundingBoxImpl(double& minX, double& minY, double& minZ, double& maxX,
                                                  double& maxY, double& maxZ)
{
    if (!_hasBox)
    {
        return false;
    }
    minX = _box[0];
    minY = _box[1];
    minZ = _box[2];
    maxX = _box[3];
    maxY = _box[4];
    maxZ = _box[5];
    return true;
}

} // namespace QDXHost
