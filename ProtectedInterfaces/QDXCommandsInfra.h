// QDXCommandsInfra.h - Umbrella header: every public header of the library.
#pragma once

// Run-time safety
#include "Hpt_QDX.h"
#include "ProtectSignalHandlingContext_QDX.h"
#include "QDXContract_QDX.h"
#include "QDXExport_QDX.h"

// Typed values
#include "Nullable_QDX.h"

// Commands and reflection

// Modules and dispatch

// Documentation and dumps
#include "DumpDataItem_QDX.h"
#include "DumpData_QDX.h"
#include "DumpResult_QDX.h"
#include "IDocumentationFormatter_QDX.h"
#include "StringConversion_QDX.h"
#include "WikiDocumentationFormatter_QDX.h"

// Host services
#include "VRMError.h"
