// ProtectSignalHandlingContext_QDX.cpp - Snapshot and restoration of the process's error-handling hooks.
#include "ProtectSignalHandlingContext_QDX.h"

#include <csignal>

ProtectSignalHandlingContext::ProtectSignalHandlingContext()
{
    setSEHandling();
}

ProtectSignalHandlingContext::~ProtectSignalHandlingContext()
{
    unsetSEHandling();
}

void ProtectSignalHandlingContext::setSEHandling()
{
    // Hooks that can be queried are read as they are; the others are swapped out and straight back.
    _terminateHandler = std::get_terminate();
#if defined(_WIN32)
    _seTranslator = _set_se_translator(nullptr);
    _set_se_translator(_seTranslator);
    _pureCallHandler = _set_purecall_handler(nullptr);
    _set_purecall_handler(_pureCallHandler);
    _invalidParameterHandler = _set_invalid_parameter_handler(nullptr);
    _set_invalid_parameter_handler(_invalidParameterHandler);
    _abortSignalHandler = std::signal(SIGABRT, SIG_DFL);
    if (_abortSignalHandler != SIG_ERR)
    {
        std::signal(SIGABRT, _abortSignalHandler);
    }
#else
    _abortSignalAction = {};
    sigaction(SIGABRT, nullptr, &_abortSignalAction);
#endif
}

void ProtectSignalHandlingContext::unsetSEHandling()
{
    std::set_terminate(_terminateHandler);
#if defined(_WIN32)
    _set_se_translator(_seTranslator);
    _set_purecall_handler(_pureCallHandler);
    _set_invalid_parameter_handler(_invalidParameterHandler);
    if (_abortSignalHandler != SIG_ERR)
    {
        std::signal(SIGABRT, _abortSignalHandler);
    }
#else
    sigaction(SIGABRT, &_abortSignalAction, nullptr);
#endif
}
