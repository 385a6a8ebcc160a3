// IQDXServiceSet_QDX.cpp - Base interface of the named service sets a host implements.
#include "IQDXServiceSet_QDX.h"

IQDXServiceSet::~IQDXServiceSet() = default;

std::string IQDXServiceSet::GetServiceSetName()
{
    return GetServiceSetNameImpl();
}
