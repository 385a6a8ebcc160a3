// SampleFeatureLibrary.h - The entry point of the sample feature library: its module tree.
#pragma once

#include <memory>

class QDXStrongModule;

namespace Sample
{

/// Creates the root module "SampleFeatureLibrary" (script namespace Sample) and hands it to the
/// host, which owns it and initialises it:
///
///     std::shared_ptr<QDXStrongModule> sample = Sample::CreateSampleFeatureLibraryModule();
///     sample->Initialize(); // registers Sample.add, Sample.clamp and the module SampleGeometry
///
/// Initialising it adds the sub-module "SampleGeometry" (namespace Sample.Geometry) with the
/// strong type SampleSphere and the commands Sphere, area and tessellate. Module names are unique
/// in the process, so the tree can be initialised once at a time.
std::shared_ptr<QDXStrongModule> CreateSampleFeatureLibraryModule();

} // namespace Sample
