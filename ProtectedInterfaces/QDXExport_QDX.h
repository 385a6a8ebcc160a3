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

// What a feature library keeps to itself even when it exports by default: on ELF the loader binds every
// library's use of a visible symbol to one definition, so two libraries that each define one would share
// it. A DLL exports nothing it does not name.
#if defined(_WIN32)
#define QDX_LOCAL
#else
#define QDX_LOCAL __attribute__((visibility("hidden")))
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
