// StrictProxies.h - Duktape proxies that make enumeration objects refuse names they do not have.
#pragma once

#include "StrictEnumerations.h"

#include <duktape.h>

#include <string>
#include <vector>

namespace QDXHost
{

/// Puts each object that is no module behind a proxy with a native get trap, so that the error of an
/// unknown name carries the line of the script that read it; known names are read with one lookup.
/// False, with the error on top of the stack, when that fails.
bool DefineStrictProxies(duk_context* context, const std::vector<StrictObject>& objects);

} // namespace QDXHost
