// IQDXServiceSet_QDX.h - Base interface of the named service sets a host implements.
#pragma once

#include "QDXExport_QDX.h"

#include <string>

/// Each concrete service-set interface also offers a static ServiceSetName() with the same name.
class QDX_API IQDXServiceSet
{
public:
    virtual ~IQDXServiceSet();

    std::string GetServiceSetName();

private:
    virtual std::string GetServiceSetNameImpl() = 0;
};
