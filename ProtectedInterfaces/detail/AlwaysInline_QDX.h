// AlwaysInline_QDX.h - Marks the few comparisons that every construction of a command makes.
#pragma once

#if defined(_MSC_VER)
#define QDX_ALWAYS_INLINE __forceinline
#else
#define QDX_ALWAYS_INLINE inline __attribute__((always_inline))
#endif
