// QDXExport_QDX.h - The export macro of the QDXCommandsInfra library.
#pragma once

#if defined(QDX_COMMANDSINFRA_STATIC)
#define QDX_API
#elif defined(_WIN32)
#if defined(QDX_COMMANDSINFRA_BUILDING)
#define QDX_API __declspec(dllexport)
#else
#define QDX_API __declspec(dllimport)
#endif
#else
#define QDX_API __attribute__((visibility("default")))
#endif

// GCC's dllexport on a class template's explicit instantiation exports only the members defined outside
// the class body, so the members defined inside that hosts may call carry QDX_INLINE_API as well. MSVC
// exports them with the class, ELF needs no more, and an importing GCC calls them through the import
// library.
#if defined(_WIN32) && !defined(_MSC_VER) && !defined(QDX_COMMANDSINFRA_STATIC) &&                           \
    defined(QDX_COMMANDSINFRA_BUILDING)
#define QDX_INLINE_API __attribute__((dllexport))
#else
#define QDX_INLINE_API
#endif
