// HotPath.h - Marks the binding's functions that every script call runs.
#pragma once

// Kept together in the host's code, so that a call touches few instruction-cache lines beside those of
// the engine's interpreter and the library.
#if defined(__GNUC__) || defined(__clang__)
#define QDXHOST_HOT_PATH __attribute__((hot))
#else
#define QDXHOST_HOT_PATH
#endif
