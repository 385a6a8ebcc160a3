// HostServices.cpp - The host's service sets, their collections and the getters registered with the library.
#include "HostServices.h"

#include "ServiceSetCollection.h"

#include <memory>

using QDXHostKit::ServiceSetCollection;

namespace QDXHost
{
namespace
{

HostServices*& CurrentServices()
{
    static HostServices* current = nullptr;
    return current;
}

} // namespace

// The collections refuse a second live set, so a second object never gets this far.
HostServices::HostServices(std::ostream& out, std::ostream& err)
    : _application(out, err), _collections(std::make_shared<ServiceSetCollection>(_application),
                                           std::make_shared<ServiceSetCollection>(_document),
                                           std::make_shared<ServiceSetCollection>(_view))
{
    CurrentServices() = this;
}

HostServices::~HostServices()
{
    CurrentServices() = nullptr;
}

HostServices* HostServices::Current()
{
    return CurrentServices();
}

} // namespace QDXHost
