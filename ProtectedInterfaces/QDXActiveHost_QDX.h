// QDXActiveHost_QDX.h - The one host that runs in a process, and the thread it calls the library from.
#pragma once

#include "QDXExport_QDX.h"

/// A host holds one of these for as long as it runs: from before it registers its collection getters and
/// modules until after it destroyed them. The library keeps process-wide registries (modules, strong
/// types, collection getters, the schemas of command classes) that are not locked, so one host runs at a
/// time and calls the library from one thread, the thread that made this object:
///
///     int main()
///     {
///         const QDXActiveHost host; // a second one, on any thread, throws std::logic_error
///         RegisterMyCollectionGetters();
///         RunScripts();
///     }
///
/// Another thread may construct commands; anything else of the library it uses only while the host
/// thread does not call the library.
class QDX_API QDXActiveHost
{
public:
    /// Throws std::logic_error while another object is alive.
    QDXActiveHost();
    ~QDXActiveHost();

    QDXActiveHost(const QDXActiveHost&) = delete;
    QDXActiveHost& operator=(const QDXActiveHost&) = delete;

    /// Whether an object is alive.
    static bool IsRunning();
    /// Whether an object is alive and the calling thread made it.
    static bool IsHostThread();
    /// Throws std::logic_error naming the operation when an object is alive and the calling thread is
    /// not the one that made it; without a running host it does nothing.
    static void RequireHostThread(const char* operation);
};
