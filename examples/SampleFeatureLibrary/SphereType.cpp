// SphereType.cpp - The strong type "SampleSphere", through which Sphere values cross into scripts.
#include "SphereType.h"

std::shared_ptr<Sample::SphereType> Sample::SphereType::_instance;

// Strong type names are unique in the process, so a feature library prefixes its own.
Sample::SphereType::SphereType() : StrongTypeSingleton("SampleSphere", L"A sphere centred at the origin.") {}

bool Sample::SphereType::GetFromUndefinedImpl(Sphere& /*value*/) const
{
    return false;
}

QDXCommandsNamespace::DumpData Sample::SphereType::GetDumpDataImpl(const Sphere& value) const
{
    QDXCommandsNamespace::DumpData data;
    data.AddDoubleItem("radius", value.radius);
    data.AddDoubleItem("volume", value.Volume());
    return data;
}

std::shared_ptr<WeakValue> CreateWeakValue(const Sample::Sphere& value)
{
    return Sample::SphereType::CreateWeakValue(value);
}

bool Extract(const WeakValue& weakValue, Sample::Sphere& value)
{
    return Sample::SphereType::Extract(weakValue, value);
}

const Sample::SphereType& GetInstance(const Sample::Sphere& /*value*/)
{
    return Sample::SphereType::GetInstance();
}
