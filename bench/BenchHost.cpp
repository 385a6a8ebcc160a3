// BenchHost.cpp - A silent host for the benchmarks: application services that show nothing.
#include "BenchHost.h"

#include "ServiceSetCollection.h"

#include "IQDXApplicationCoreServices_QDX.h"
#include "QDXServiceSetCollectionBase_QDX.h"

#include <memory>

namespace
{

class SilentApplicationServices : public IQDXApplicationCoreServices
{
protected:
    void SetDefaultFaceAlphaImpl(const NullableInt8&) override {}
    void SetDefaultEdgeAlphaImpl(const NullableInt8&) override {}
    void SetDefaultVertexAlphaImpl(const NullableInt8&) override {}
    void SetDefaultFaceColorImpl(const NullableColor24&) override {}
    void SetDefaultEdgeColorImpl(const NullableColor24&) override {}
    void SetDefaultVertexColorImpl(const NullableColor24&) override {}
    void SetDefaultTessEdgeColorImpl(const NullableColor24&) override {}
    void SetBackgroundColorImpl(const NullableColor24&, int) override {}
};

std::shared_ptr<QDXServiceSetCollectionBase> GetSilentCollection()
{
    static SilentApplicationServices application;
    static const std::shared_ptr<QDXServiceSetCollectionBase> collection =
        std::make_shared<QDXHostKit::ServiceSetCollection>(application);
    return collection;
}

} // namespace

void QDXBench::InstallSilentApplication()
{
    static const bool installed = []
    {
        QDXServiceSetCollectionBase::RegisterServiceSetCollectionGetFunction("GetApplicationCollection",
                                                                             &GetSilentCollection);
        return true;
    }();
    (void)installed;
}
