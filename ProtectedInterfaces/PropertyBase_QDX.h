// PropertyBase_QDX.h - Named, typed properties through which a command takes arguments and gives results.
#pragma once

#include "PropertyImplBase_QDX.h"
#include "PropertyModel_QDX.h"
#include "Property_QDX.h"
