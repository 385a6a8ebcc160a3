// HiddenKeys.h - The hidden properties through which Duktape objects point to native records.
#pragma once

#include <duktape.h>

namespace QDXHost
{

/// On namespace functions: the BoundExtension they call.
inline const char* const ExtensionKey = DUK_HIDDEN_SYMBOL("qdxExtension");
/// On App.print, App.help and App.dump: the console application.
inline const char* const ApplicationKey = DUK_HIDDEN_SYMBOL("qdxApplication");

} // namespace QDXHost
