// ExplicitInstantiation_QDX.h - The export attribute of the library's explicit template instantiations.
#pragma once

#include "QDXExport_QDX.h"

// The extern template declarations in the public headers carry QDX_API. GCC rejects the attribute a
// second time on the definition, and ELF needs it only once; Windows wants dllexport on the definition.
#ifndef QDX_INSTANTIATION_API
#if defined(_WIN32) && !defined(QDX_COMMANDSINFRA_STATIC)
#define QDX_INSTANTIATION_API QDX_API
#else
#define QDX_INSTANTIATION_API
#endif
#endif
