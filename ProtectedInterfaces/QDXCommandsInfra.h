// QDXCommandsInfra.h - Umbrella header: every public header of the library.
#pragma once

// Run-time safety
#include "QDXContract_QDX.h"
#include "QDXExport_QDX.h"

// Typed values
#include "Nullable_QDX.h"

// Commands and reflection

// Modules and dispatch

// Documentation and dumps
#include "StringConversion_QDX.h"

// Host services
#include "VRMError.h"
