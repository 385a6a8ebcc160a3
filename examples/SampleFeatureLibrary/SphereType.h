// SphereType.h - The strong type "SampleSphere", through which Sphere values cross into scripts.
#pragma once

#include "Sphere.h"
#include "StandardTypes_QDX.h"
#include "StrongTypeOf_QDX.h"

#include <memory>

namespace Sample
{

/// A strong type of a feature library: one shared instance, created by the first GetInstance(), and
/// registered with the module that publishes it (see SampleFeatureLibrary.cpp). Spheres travel to the
/// script by pointer, the undefined value is no sphere, and a sphere's dump shows its radius and
/// volume.
class SphereType final : public QDXCommandsNamespace::StrongTypeSingleton<SphereType, Sphere>
{
public:
    static constexpr bool IsESPrimitiveType = false;
    /// Names the class as "SphereType" in the library's messages.
    static constexpr const char* ClassWord = "Sphere";
    /// Its weak values are the ones StrongType makes and reads: a sphere travels inside its weak value.
    static constexpr bool CreatesPlainWeakValues = true;

private:
    friend StrongTypeSingleton<SphereType, Sphere>;

    SphereType();
    bool GetFromUndefinedImpl(Sphere& value) const override;
    QDXCommandsNamespace::DumpData GetDumpDataImpl(const Sphere& value) const override;

    static std::shared_ptr<SphereType> _instance;
};

} // namespace Sample

// Registrations that name only a Sphere member find the strong type through this specialisation.
template <> struct QDXCommandsNamespace::StrongTypeOf<Sample::Sphere>
{
    using type = Sample::SphereType;
};

// Templates find the strong type of a value by these overloads, as they do for the standard types.
std::shared_ptr<WeakValue> CreateWeakValue(const Sample::Sphere& value);
bool Extract(const WeakValue& weakValue, Sample::Sphere& value);
const Sample::SphereType& GetInstance(const Sample::Sphere& value);
