// QDXActiveHost_QDX.cpp - The one host that runs in a process, and the thread it calls the library from.
#include "QDXActiveHost_QDX.h"

#include "Foundation/ThreadMark_QDX.h"

#include <atomic>
#include <stdexcept>
#include <string>

namespace
{

using QDXCommandsNamespace::Internal::ThisThread;

// Null while no host runs.
std::atomic<const void*>& HostThread()
{
    static std::atomic<const void*> thread{nullptr};
    return thread;
}

} // namespace

QDXActiveHost::QDXActiveHost()
{
    const void* expected = nullptr;
    if (!HostThread().compare_exchange_strong(expected, ThisThread()))
    {
        throw std::logic_error("Another host is running in this process: only one QDXActiveHost may be alive "
                               "at a time.");
    }
}

QDXActiveHost::~QDXActiveHost()
{
    HostThread().store(nullptr);
}

bool QDXActiveHost::IsRunning()
{
    return HostThread().load() != nullptr;
}

bool QDXActiveHost::IsHostThread()
{
    return HostThread().load() == ThisThread();
}

void QDXActiveHost::RequireHostThread(const char* operation)
{
    const void* host = HostThread().load();
    if (host != nullptr && host != ThisThread())
    {
        throw std::logic_error(std::string(operation) +
                               " was called on a thread other than the host's: the library is called from "
                               "the thread that made the QDXActiveHost.");
    }
}
