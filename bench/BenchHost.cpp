// BenchHost.cpp - A silent host for the benchmarks: application services that show nothing.
#include "BenchHost.h"

#include "ServiceSetCollection.h"

#include "IQDXApplicationCoreServices_QDX.h"
#include "QDXServiceSetCollectionBase_QDX.h"
#include "QuietApplicationServices.h"

#include <memory>

namespace
{

// Builds one quiet application and one service collection on first request and returns that same
// collection afterwards. The installer registers this function as the getter, so nothing is built
// until a lookup calls it.
std::shared_ptr<QDXServiceSetCollectionBase> GetSilentCollection()
{
    static QuietApplicationServices application;
    static const std::shared_ptr<QDXServiceSetCollectionBase> collection =
        std::make_shared<QDXHostKit::ServiceSetCollection>(application);
    return collection;
}

} // namespace

void QDXBench::InstallSilentApplication()
{
    // The initialiser of a static local runs once, so repeated calls do not register the getter
    // again; the bool exists only to trigger it.
    static const bool installed = []
    {
        QDXServiceSetCollectionBase::RegisterServiceSetCollectionGetFunction("GetApplicationCollection",
                                                                             &GetSilentCollection);
        return true;
    }();
    (void)installed;
}
