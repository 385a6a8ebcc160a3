// IQDXDocumentServicesTest.cpp - The document service set.
#include "IQDXDocumentServices_QDX.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

// Checks that the bounding box query answers false and leaves its outputs alone when a host
// overrides nothing, and that an overriding host's box and the service set's name come through the
// base class.
class DefaultDocument : public IQDXDocumentServices
{
};

class UnitCubeDocument : public IQDXDocumentServices
{
private:
    bool GetBoundingBoxImpl(double& a, double& b, double& c, double& d, double& e, double& f) override
    {
        a = b = c = 0.0;
        d = e = f = 1.0;
        return true;
    }
};

std::vector<double> BoundingBox(IQDXDocumentServices& document, bool& filled)
{
    // The -7.0 in all six slots serves as a marker: the default case expects it back unchanged, so
    // a base body that wrote zeros would be noticed even while returning false.
    std::vector<double> box(6, -7.0);
    filled = document.GetBoundingBox(box[0], box[1], box[2], box[3], box[4], box[5]);
    return box;
}

TEST(IQDXDocumentServices, WithoutAnOverrideThereIsNoBoundingBox)
{
    DefaultDocument document;
    bool filled = true;
    EXPECT_EQ(BoundingBox(document, filled), std::vector<double>(6, -7.0));
    EXPECT_FALSE(filled);
}

TEST(IQDXDocumentServices, TheBoundingBoxComesFromTheHost)
{
    UnitCubeDocument document;
    bool filled = false;
    EXPECT_EQ(BoundingBox(document, filled), (std::vector<double>{0.0, 0.0, 0.0, 1.0, 1.0, 1.0}));
    EXPECT_TRUE(filled);
    IQDXServiceSet& serviceSet = document;
    EXPECT_EQ(serviceSet.GetServiceSetName(), "IQDXDocumentServices");
    EXPECT_EQ(IQDXDocumentServices::ServiceSetName(), "IQDXDocumentServices");
}

} // namespace
