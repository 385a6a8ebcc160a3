// FunctionRecords_QDX.cpp - Plain function-pointer records that a strong type hands to the script binding.
#include "FunctionRecords_QDX.h"

InitializeFromUndefinedFunctionInterface::~InitializeFromUndefinedFunctionInterface() = default;

IsNullFunctionInterface::~IsNullFunctionInterface() = default;

StrongTypeFunctionsInterface::~StrongTypeFunctionsInterface() = default;

NullableMethodsInterface::~NullableMethodsInterface() = default;

VectorMethodsInterface::~VectorMethodsInterface() = default;
