// SampleModuleTrees.cpp - Starts the sample feature library in qdxhost, through the module-tree hook.
#include "ModuleTrees.h"

#include "SampleFeatureLibrary.h"

QDXHOST_MODULE_TREE(Sample::CreateSampleFeatureLibraryModule)
