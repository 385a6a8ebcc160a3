// ServiceSetCollection.h - A collection of the service sets it is built with.
#pragma once

#include "QDXServiceSetCollectionBase_QDX.h"

namespace QDXHostKit
{

/// It does not own the service set: that must outlive the collection and every share of it a command
/// keeps.
class ServiceSetCollection : public QDXServiceSetCollectionBase
{
public:
    explicit ServiceSetCollection(IQDXServiceSet& serviceSet);
};

} // namespace QDXHostKit
