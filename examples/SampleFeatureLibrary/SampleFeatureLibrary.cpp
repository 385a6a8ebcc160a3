// SampleFeatureLibrary.cpp - The entry point of the sample feature library: its module tree.
#include "SampleFeatureLibrary.h"

#include "AddCommand.h"
#include "AreaCommand.h"
#include "ClampCommand.h"
#include "QDXStrongModule_QDX.h"
#include "SphereConstructor.h"
#include "SphereType.h"
#include "TessellateCommand.h"

namespace
{

// The construction function a module calls for every script call of the command.
template <class Command> std::shared_ptr<CommandBase> Construct()
{
    return std::make_shared<Command>();
}

// Each module registers what it publishes when the host initialises it. A command is registered
// with a prototype, read only for its name, and the function that builds a fresh one per call.
void InitializeGeometry(QDXStrongModule& module)
{
    module.Register(Sample::SphereType::GetInstance());
    module.Register(Sample::SphereConstructor(), &Construct<Sample::SphereConstructor>);
    module.Register(Sample::AreaCommand(), &Construct<Sample::AreaCommand>);
    module.Register(Sample::TessellateCommand(), &Construct<Sample::TessellateCommand>);
}

void InitializeSample(QDXStrongModule& module)
{
    module.Register(Sample::AddCommand(), &Construct<Sample::AddCommand>);
    module.Register(Sample::ClampCommand(), &Construct<Sample::ClampCommand>);
    // Children are initialised after their parent, so their namespace path is complete.
    module.AddAndInitialize(std::make_shared<QDXStrongModule>(
        "SampleGeometry",
        L"Geometry commands of the sample: a constructor, overloads, options and enumerations.", "Geometry",
        &InitializeGeometry, nullptr));
}

} // namespace

std::shared_ptr<QDXStrongModule> Sample::CreateSampleFeatureLibraryModule()
{
    return std::make_shared<QDXStrongModule>("SampleFeatureLibrary",
                                             L"The sample feature library: how commands are written.",
                                             "Sample", &InitializeSample, nullptr);
}
