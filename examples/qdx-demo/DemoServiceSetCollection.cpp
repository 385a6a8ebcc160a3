// DemoServiceSetCollection.cpp - The demo host's service sets, and the collection getters that reach them.
#include "DemoServiceSetCollection.h"

#include <utility>

// Keeps one shared collection in a function-local static and lets three registered getter names
// answer with it. RegisterGetters stores the collection before it registers the names, so no
// getter is reachable while the pointer is still unset.
QDXDemo::DemoServiceSetCollection::DemoServiceSetCollection(IQDXApplicationCoreServices& application)
{
    RegisterService(application);
}

void QDXDemo::DemoServiceSetCollection::RegisterGetters(std::shared_ptr<DemoServiceSetCollection> collection)
{
    Current() = std::move(collection);
    for (const char* name :
         {"GetApplicationCollection", "GetActiveDocumentCollection", "GetActiveViewCollection"})
    {
        RegisterServiceSetCollectionGetFunction(name, &GetCurrent);
    }
}

void QDXDemo::DemoServiceSetCollection::ReleaseCurrent()
{
    // The names stay registered; GetCurrent then returns an empty pointer. Whoever still holds an
    // earlier result keeps the collection alive.
    Current().reset();
}

std::shared_ptr<QDXServiceSetCollectionBase> QDXDemo::DemoServiceSetCollection::GetCurrent()
{
    return Current();
}

std::shared_ptr<QDXDemo::DemoServiceSetCollection>& QDXDemo::DemoServiceSetCollection::Current()
{
    static std::shared_ptr<DemoServiceSetCollection> current;
    return current;
}
