// ActiveCollections.h - The collections that the library's collection getters answer while a host runs.
#pragma once

#include "QDXActiveHost_QDX.h"
#include "QDXServiceSetCollectionBase_QDX.h"

#include <memory>

namespace QDXHostKit
{

/// While an object is alive, the getters registered under "GetApplicationCollection",
/// "GetActiveDocumentCollection" and "GetActiveViewCollection" return its collections; before and after,
/// they return empty pointers. The object is the library's active host (QDXActiveHost): one may be alive
/// at a time, and the library is called from the thread that made it. The getters' pointers share no
/// ownership: the library asks a getter afresh whenever a command needs its collection, so what it keeps
/// of an earlier answer is replaced or dropped, never used, once the object is gone.
class ActiveCollections
{
public:
    using Collection = std::shared_ptr<QDXServiceSetCollectionBase>;

    /// Throws std::logic_error while another host is active.
    ActiveCollections(Collection application, Collection document, Collection view);
    ~ActiveCollections();

    ActiveCollections(const ActiveCollections&) = delete;
    ActiveCollections& operator=(const ActiveCollections&) = delete;

    /// Enters the three getters in the library's registry; repeated calls change nothing.
    static void RegisterGetters();

private:
    template <Collection ActiveCollections::*Member> static Collection Get();

    // First, so that a refused host takes none of the collections.
    QDXActiveHost _host;
    Collection _application;
    Collection _document;
    Collection _view;
};

} // namespace QDXHostKit
