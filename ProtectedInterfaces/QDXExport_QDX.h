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
