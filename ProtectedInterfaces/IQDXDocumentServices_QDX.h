// IQDXDocumentServices_QDX.h - The service set through which commands reach the host's active document.
#pragma once

#include "IQDXServiceSet_QDX.h"
#include "QDXExport_QDX.h"
#include "QDXServiceSetCollectionBase_QDX.h"

#include <string>

class QDX_API IQDXDocumentServices : public IQDXServiceSet
{
public:
    IQDXDocumentServices();
    ~IQDXDocumentServices() override;

    /// "IQDXDocumentServices".
    static const std::string& ServiceSetName();

    /// True when the six values were filled; their order is agreed between the host and the commands.
    bool GetBoundingBox(double& a, double& b, double& c, double& d, double& e, double& f);

private:
    std::string GetServiceSetNameImpl() override;
    /// Returns false and leaves the values untouched.
    virtual bool GetBoundingBoxImpl(double& a, double& b, double& c, double& d, double& e, double& f);
};

extern template QDX_API IQDXDocumentServices*
QDXServiceSetCollectionBase::QueryServiceSet<IQDXDocumentServices>() const;
