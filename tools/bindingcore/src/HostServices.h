// HostServices.h - The host's service sets, their collections and the getters registered with the library.
#pragma once

#include "ActiveCollections.h"
#include "ConsoleApplicationServices.h"
#include "HeadlessDocumentServices.h"
#include "HeadlessViewServices.h"
#include "ScriptApplicationServices.h"

#include <ostream>

namespace QDXHost
{

using QDXHostKit::ConsoleApplicationServices;
using QDXHostKit::ExtensionInfo;
using QDXHostKit::ObjectInfo;

/// The application, the active document and the active view of one host run. While an object is alive
/// the getters registered under "GetApplicationCollection", "GetActiveDocumentCollection" and
/// "GetActiveViewCollection" return its collections; afterwards they return empty pointers. Its
/// collections hold the library's QDXActiveHost: one object may be alive at a time.
class HostServices
{
public:
    HostServices(std::ostream& out, std::ostream& err);
    ~HostServices();

    HostServices(const HostServices&) = delete;
    HostServices& operator=(const HostServices&) = delete;

    ConsoleApplicationServices& Application() { return _application; }
    const ConsoleApplicationServices& Application() const { return _application; }
    HeadlessDocumentServices& Document() { return _document; }
    HeadlessViewServices& View() { return _view; }

    /// The live object, or null.
    static HostServices* Current();

    /// Enters the three getters in the library's registry; repeated calls change nothing.
    static void RegisterCollectionGetters() { QDXHostKit::ActiveCollections::RegisterGetters(); }

private:
    ScriptApplicationServices _application;
    HeadlessDocumentServices _document;
    HeadlessViewServices _view;
    QDXHostKit::ActiveCollections _collections;
};

} // namespace QDXHost
