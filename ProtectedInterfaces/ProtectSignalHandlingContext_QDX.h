// ProtectSignalHandlingContext_QDX.h - Puts the process's error-handling hooks back at the end of a scope.
#pragma once

#include "QDXExport_QDX.h"

#include <exception>

#if defined(_WIN32)
#include <eh.h>
#include <stdlib.h>
#else
#include <signal.h>
#endif

/// Records the terminate handler and the SIGABRT handler (on Windows also the structured-exception
/// translator, the pure-call handler and the invalid-parameter handler) and re-installs them when
/// destroyed, so that hooks installed inside the scope do not outlive it. Construction changes nothing.
/// Destroy it on the thread that created it: some of the hooks belong to the thread.
class QDX_API ProtectSignalHandlingContext
{
public:
    ProtectSignalHandlingContext();
    /// The copy restores the same hooks as the original.
    ProtectSignalHandlingContext(const ProtectSignalHandlingContext& other) = default;
    ProtectSignalHandlingContext& operator=(const ProtectSignalHandlingContext& other) = default;
    virtual ~ProtectSignalHandlingContext();

protected:
    void setSEHandling();
    void unsetSEHandling();

private:
#if defined(_WIN32)
    void (*_abortSignalHandler)(int);
#else
    // The whole action, so a handler installed with its flags (SA_SIGINFO) comes back as it was.
    struct sigaction _abortSignalAction;
#endif
    std::terminate_handler _terminateHandler;
#if defined(_WIN32)
    _se_translator_function _seTranslator;
    _purecall_handler _pureCallHandler;
    _invalid_parameter_handler _invalidParameterHandler;
#endif
};
