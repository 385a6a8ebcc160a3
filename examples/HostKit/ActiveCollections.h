// ActiveCollections.h - The collections that the library's collection getters answer while a host runs.
#pragma once

#include "QDXServiceSetCollectionBase_QDX.h"

#include <memory>

namespace QDXHostKit
{

/// While an object is alive, the getters registered under "GetApplicationCollection",
/// "GetActiveDocumentCollection" and "GetActiveViewCollection" return its collections; before and after,
/// they return empty pointers. One object may be alive at a time.
class ActiveCollections
{
public:
    using Collection = std::shared_ptr<QDXServiceSetCollectionBase>;

    /// Throws std::logic_error while another object is alive.
    ActiveCollections(Collection application, Collection document, Collection view);
    ~ActiveCollections();

    ActiveCollections(const ActiveCollections&) = delete;
    ActiveCollections& operator=(const ActiveCollections&) = delete;

    /// Enters the three getters in the library's registry; repeated calls change nothing.
    static void RegisterGetters();

private:
    template <Collection ActiveCollections::*Member> static Collection Get();

    // Commands may keep a collection alive after a run; they hold a share, never the only owner.
    Collection _application;
    Collection _document;
    Collection _view;
};

} // namespace QDXHostKit
