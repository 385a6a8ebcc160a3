// AlwaysInline_QDX.h - The comparisons every construction of a command makes, and the rare paths beside them.
#pragma once

#if defined(_MSC_VER)
#define QDX_ALWAYS_INLINE __forceinline
#else
#define QDX_ALWAYS_INLINE inline __attribute__((always_inline))
#endif

// The full path of a registration that disagrees with its schema: kept out of the constructor that
// calls it, so that the constructor's common path stays short in the instruction cache.
#if defined(_MSC_VER)
#define QDX_REGISTRATION_SLOW_PATH __declspec(noinline)
#else
#define QDX_REGISTRATION_SLOW_PATH __attribute__((noinline, cold))
#endif
