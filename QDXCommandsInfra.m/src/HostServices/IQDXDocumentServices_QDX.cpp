// IQDXDocumentServices_QDX.cpp - The service set through which commands reach the host's active document.
#include "IQDXDocumentServices_QDX.h"

template QDX_API IQDXDocumentServices*
QDXServiceSetCollectionBase::QueryServiceSet<IQDXDocumentServices>() const;

IQDXDocumentServices::IQDXDocumentServices() = default;

IQDXDocumentServices::~IQDXDocumentServices() = default;

std::string IQDXDocumentServices::ServiceSetName()
{
    return "IQDXDocumentServices";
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
