// DemoServiceSetCollection.h - The demo host's service sets, and the collection getters that reach them.
#pragma once

#include "IQDXApplicationCoreServices_QDX.h"
#include "QDXServiceSetCollectionBase_QDX.h"

#include <memory>

namespace QDXDemo
{

/// Holds the application services. The demo has no document or view of its own, so one collection
/// answers all three getters; commands that ask it for document or view services find none.
class DemoServiceSetCollection : public QDXServiceSetCollectionBase
{
public:
    explicit DemoServiceSetCollection(IQDXApplicationCoreServices& application);

    /// Makes the collection current and registers the getters under "GetApplicationCollection",
    /// "GetActiveDocumentCollection" and "GetActiveViewCollection".
    static void RegisterGetters(std::shared_ptr<DemoServiceSetCollection> collection);
    /// The getters then report that there is no current collection.
    static void ReleaseCurrent();

private:
    static std::shared_ptr<QDXServiceSetCollectionBase> GetCurrent();
    static std::shared_ptr<DemoServiceSetCollection>& Current();
};

} // namespace QDXDemo
