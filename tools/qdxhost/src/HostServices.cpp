// HostServices.cpp - The host's service sets, their collections and the getters registered with the library.
#include "HostServices.h"

#include <stdexcept>

namespace QDXHost
{
namespace
{

/// A collection of the service sets it is built with; it does not own them.
class ServiceSetCollection : public QDXServiceSetCollectionBase
{
public:
    explicit ServiceSetCollection(IQDXServiceSet& serviceSet) { RegisterService(serviceSet); }
};

// Returns a reference to the slot, so the constructor and the destructor can assign through it as
// well as read it.
HostServices*& CurrentServices()
{
    static HostServices* current = nullptr;
    return current;
}

} // namespace

HostServices::HostServices(std::ostream& out, std::ostream& err)
    : _application(out, err), _applicationCollection(std::make_shared<ServiceSetCollection>(_application)),
      _documentCollection(std::make_shared<ServiceSetCollection>(_document)),
      _viewCollection(std::make_shared<ServiceSetCollection>(_view))
{
    // The services and collections are already built at this point. When the throw ends the
    // constructor, those members are destroyed but ~HostServices() does not run, so the slot keeps
    // pointing to the first object.
    if (CurrentServices() != nullptr)
    {
        throw std::logic_error("Only one set of host services may be alive at a time.");
    }
    CurrentServices() = this;
}

HostServices::~HostServices()
{
    // Needs no check for whose pointer it clears: the destructor runs only for an object whose
    // constructor completed, and that object holds the slot.
    CurrentServices() = nullptr;
}

HostServices* HostServices::Current()
{
    return CurrentServices();
}

void HostServices::RegisterCollectionGetters()
{
    // The initialiser of a function-local static runs once, even with concurrent callers, so the
    // three names are entered a single time. The registered functions look up the live object on
    // each call, so they also serve a HostServices created later.
    static const bool registered = []
    {
        QDXServiceSetCollectionBase::RegisterServiceSetCollectionGetFunction("GetApplicationCollection",
                                                                             &GetApplicationCollection);
        QDXServiceSetCollectionBase::RegisterServiceSetCollectionGetFunction("GetActiveDocumentCollection",
                                                                             &GetActiveDocumentCollection);
        QDXServiceSetCollectionBase::RegisterServiceSetCollectionGetFunction("GetActiveViewCollection",
                                                                             &GetActiveViewCollection);
        return true;
    }();
    (void)registered;
}

std::shared_ptr<QDXServiceSetCollectionBase> HostServices::GetApplicationCollection()
{
    // Hands out a share of the collection, or an empty pointer between two runs.
    HostServices* current = Current();
    return current != nullptr ? current->_applicationCollection : nullptr;
}

std::shared_ptr<QDXServiceSetCollectionBase> HostServices::GetActiveDocumentCollection()
{
    HostServices* current = Current();
    return current != nullptr ? current->_documentCollection : nullptr;
}

std::shared_ptr<QDXServiceSetCollectionBase> HostServices::GetActiveViewCollection()
{
    HostServices* current = Current();
    return current != nullptr ? current->_viewCollection : nullptr;
}

} // namespace QDXHost
