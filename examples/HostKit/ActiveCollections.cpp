// ActiveCollections.cpp - The collections that the library's collection getters answer while a host runs.
#include "ActiveCollections.h"

#include <utility>

namespace QDXHostKit
{
namespace
{

// Keeps a pointer to the one live ActiveCollections and lets the library's registered getters read
// through it. The constructor sets the pointer and the destructor clears it, while the getters
// look it up on each call, so one registration serves each object that comes alive later.
ActiveCollections*& Current()
{
    static ActiveCollections* current = nullptr;
    return current;
}

} // namespace

ActiveCollections::ActiveCollections(Collection application, Collection document, Collection view)
    : _application(std::move(application)), _document(std::move(document)), _view(std::move(view))
{
    Current() = this;
}

ActiveCollections::~ActiveCollections()
{
    Current() = nullptr;
}

template <ActiveCollections::Collection ActiveCollections::*Member>
ActiveCollections::Collection ActiveCollections::Get()
{
    const ActiveCollections* current = Current();
    // Without a share of the ownership: copying a shared one is an atomic operation in a process with
    // threads, and a call copies it several times.
    return current != nullptr ? Collection(Collection(), (current->*Member).get()) : nullptr;
}

void ActiveCollections::RegisterGetters()
{
    // The initialiser of a local static runs once, so later calls skip the registration.
    static const bool registered = []
    {
        QDXServiceSetCollectionBase::RegisterServiceSetCollectionGetFunction(
            "GetApplicationCollection", &Get<&ActiveCollections::_application>);
        QDXServiceSetCollectionBase::RegisterServiceSetCollectionGetFunction(
            "GetActiveDocumentCollection", &Get<&ActiveCollections::_document>);
        QDXServiceSetCollectionBase::RegisterServiceSetCollectionGetFunction("GetActiveViewCollection",
                                                                             &Get<&ActiveCollections::_view>);
        return true;
    }();
    (void)registered;
}

} // namespace QDXHostKit
