// ExplicitInstantiation_QDX.h - The export attribute of the library's explicit template instantiations.
#pragma once

#include "QDXExport_QDX.h"

// The extern template declarations in the public headers carry QDX_API, which GCC (on ELF and on Windows)
// applies to the definition too and rejects a second time there; MSVC wants dllexport on the definition.
#ifndef QDX_INSTANTIATION_API
#if defined(_MSC_VER) && !defined(QDX_COMMANDSINFRA_STATIC)
#define QDX_INSTANTIATION_API QDX_API
#else
#define QDX_INSTANTIATION_API
#endif
#endif
