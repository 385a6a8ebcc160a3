// ServiceSetCollection.cpp - A collection of the service sets it is built with.
#include "ServiceSetCollection.h"

QDXHostKit::ServiceSetCollection::ServiceSetCollection(IQDXServiceSet& serviceSet)
{
    RegisterService(serviceSet);
}
