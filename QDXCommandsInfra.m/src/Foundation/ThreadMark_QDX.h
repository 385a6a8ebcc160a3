// ThreadMark_QDX.h - Tells the threads of the process apart, also where the standard thread library is not.
#pragma once

namespace QDXCommandsNamespace
{
namespace Internal
{

// One instance per thread, for the whole library: its address is unique among live threads and needs
// neither a call for the thread id nor <thread> (mingw-w64's win32 thread model has none). Within the
// library's own thread-local block, read without a call where the platform allows.
#if defined(__ELF__)
__attribute__((tls_model("initial-exec")))
#endif
inline thread_local const char threadMark = 0;

/// The calling thread's mark.
inline const void* ThisThread()
{
    return &threadMark;
}

} // namespace Internal
} // namespace QDXCommandsNamespace
