// IQDXDocumentServices_QDX.cpp - The service set through which commands reach the host's active document.
#include "IQDXDocumentServices_QDX.h"

template QDX_API IQDXDocumentServices*
QDXServiceSetCollectionBase::QueryServiceSet<IQDXDocumentServices>() const;

IQDXDocumentServices::IQDXDocumentServices() = default;

IQDXDocumentServices::~IQDXDocumentServices() = default;

const std::string& IQDXDocumentServices::ServiceSetName()
{
    // Built once: every command run looks services up by this name.
    static const std::string name = "IQDXDocumentServices";
    return name;
}

bool IQDXDocumentServices::GetBoundingBox(double& a, double& b, double& c, double& d, double& e, double& f)
{
    return GetBoundingBoxImpl(a, b, c, d, e, f);
}

std::string IQDXDocumentServices::GetServiceSetNameImpl()
{
    return ServiceSetName();
}

bool IQDXDocumentServices::GetBoundingBoxImpl(double& /*a*/, double& /*b*/, double& /*c*/, double& /*d*/,
                                              double& /*e*/, double& /*f*/)
{
    return false;
}
