// HostServices.h - The host's service sets, their collections and the getters registered with the library.
#pragma once

#include "ConsoleApplicationServices.h"
#include "HeadlessDocumentServices.h"
#include "HeadlessViewServices.h"

#include "QDXServiceSetCollectionBase_QDX.h"

#include <memory>
#include <ostream>

namespace QDXHost
{

using QDXHostKit::ConsoleApplicationServices;
using QDXHostKit::ExtensionInfo;
using QDXHostKit::ObjectInfo;

/// The application, the active document and the active view of one host run. While an object is alive
/// the getters registered under "GetApplicationCollection", "GetActiveDocumentCollection" and
/// "GetActiveViewCollection" return its collections; afterwards they return empty pointers. One object
/// may be alive at a time.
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
    static void RegisterCollectionGetters();

private:
    static std::shared_ptr<QDXServiceSetCollectionBase> GetApplicationCollection();
    static std::shared_ptr<QDXServiceSetCollectionBase> GetActiveDocumentCollection();
    static std::shared_ptr<QDXServiceSetCollectionBase> GetActiveViewCollection();

    ConsoleApplicationServices _application;
    HeadlessDocumentServices _document;
    HeadlessViewServices _view;
    // Commands may keep a collection alive after a run; they hold a share, never the only owner.
    std::shared_ptr<QDXServiceSetCollectionBase> _applicationCollection;
    std::shared_ptr<QDXServiceSetCollectionBase> _documentCollection;
    std::shared_ptr<QDXServiceSetCollectionBase> _viewCollection;
};

} // namespace QDXHost
