// QDXCommandsInfra.h - Umbrella header: every public header of the library, its layers bottom first.
#pragma once

// Foundation: exports, contracts, text
#include "ByteWidening_QDX.h"
#include "QDXContract_QDX.h"
#include "QDXExport_QDX.h"
#include "StringConversion_QDX.h"

// Typed values and the dump model
#include "AngularRange_QDX.h"
#include "Color24_QDX.h"
#include "ConversionStrategy_QDX.h"
#include "DumpDataItem_QDX.h"
#include "DumpData_QDX.h"
#include "DumpResult_QDX.h"
#include "FunctionRecords_QDX.h"
#include "Int8_QDX.h"
#include "NullableTypes_QDX.h"
#include "Nullable_QDX.h"
#include "StandardTypes_QDX.h"
#include "StrongNonPrimitiveMembers_QDX.h"
#include "StrongTypeBase_QDX.h"
#include "StrongTypeMethod_QDX.h"
#include "StrongTypeProperty_QDX.h"
#include "StrongTypeSingleton_QDX.h"
#include "StrongType_QDX.h"
#include "WeakValue_QDX.h"

// Host services
#include "IQDXApplicationCoreServices_QDX.h"
#include "IQDXDocumentServices_QDX.h"
#include "IQDXServiceSet_QDX.h"
#include "IQDXViewServices_QDX.h"
#include "QDXActiveHost_QDX.h"
#include "QDXServiceSetCollectionBase_QDX.h"
#include "SelectionObjectBase_QDX.h"
#include "VRMError.h"

// Run-time safety
#include "Hpt_QDX.h"
#include "ProtectSignalHandlingContext_QDX.h"
#include "QDXErrorManager_QDX.h"

// Commands and reflection
#include "CommandBase_QDX.h"
#include "CommandOptionsConstructor_QDX.h"
#include "CommandOptionsType_QDX.h"
#include "EnumInfo_QDX.h"
#include "MemberAccessors_QDX.h"
#include "PropertyBase_QDX.h"
#include "PropertyImplBase_QDX.h"
#include "PropertyManager_QDX.h"
#include "PropertyModel_QDX.h"
#include "Property_QDX.h"
#include "ReflectionInfo_QDX.h"
#include "StrongTypeOf_QDX.h"
#include "ValueTypeDefinition_QDX.h"

// Documentation
#include "IDocumentationFormatter_QDX.h"
#include "ReflectionInfoFormatter_QDX.h"
#include "SignatureMatchExplanation_QDX.h"
#include "WikiDocumentationFormatter_QDX.h"

// Modules and dispatch
#include "CommandDefinition_QDX.h"
#include "ExtensionNames_QDX.h"
#include "Module_QDX.h"
#include "QDXAppColorDocStartupJSCode_QDX.h"
#include "QDXStrongModule_QDX.h"
