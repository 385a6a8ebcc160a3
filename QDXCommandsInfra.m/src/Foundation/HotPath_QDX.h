// HotPath_QDX.h - Marks the functions every script call runs.
#pragma once

// Kept together in the library's code, so that a call touches few instruction-cache lines and they do
// not crowd into the same cache sets as the engine's interpreter.
#if defined(__GNUC__) || defined(__clang__)
#define QDX_HOT_PATH __attribute__((hot))
#else
#define QDX_HOT_PATH
#endif
