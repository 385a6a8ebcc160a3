// ProtectSignalHandlingContext_QDX.cpp - Snapshot and restoration of the process's error-handling hooks.
#include "ProtectSignalHandlingContext_QDX.h"

#include <csignal>
#include <exception>

#if defined(_WIN32)
#if defined(_MSC_VER)
#include <eh.h>
#endif
#include <stdlib.h>
#else
#include <signal.h> // NOLINT(modernize-deprecated-headers): sigaction is POSIX, declared in <signal.h> only
#endif

struct ProtectSignalHandlingContext::SavedHooks
{
#if defined(_WIN32)
    void (*_abortSignalHandler)(int) = nullptr;
#else
    // The whole action, so a handler installed with its flags (SA_SIGINFO) comes back as it was.
    struct sigaction _abortSignalAction = {};
#endif
    std::terminate_handler _terminateHandler = nullptr;
#if defined(_WIN32)
#if defined(_MSC_VER)
    // The structured-exception translator exists in Microsoft's runtime only; mingw-w64 declares it but
    // none of its runtime libraries provides it.
    _se_translator_function _seTranslator = nullptr;
#endif
    _purecall_handler _pureCallHandler = nullptr;
    _invalid_parameter_handler _invalidParameterHandler = nullptr;
#endif
};

ProtectSignalHandlingContext::ProtectSignalHandlingContext() : _saved(std::make_unique<SavedHooks>())
{
    setSEHandling();
}

ProtectSignalHandlingContext::ProtectSignalHandlingContext(const ProtectSignalHandlingContext& other)
    : _saved(std::make_unique<SavedHooks>(*other._saved))
{
}

ProtectSignalHandlingContext&
ProtectSignalHandlingContext::operator=(const ProtectSignalHandlingContext& other)
{
    *_saved = *other._saved;
    return *this;
}

ProtectSignalHandlingContext::~ProtectSignalHandlingContext()
{
    unsetSEHandling();
}

void ProtectSignalHandlingContext::setSEHandling()
{
    // Hooks that can be queried are read as they are; the others are swapped out and straight back.
    _saved->_terminateHandler = std::get_terminate();
#if defined(_WIN32)
#if defined(_MSC_VER)
    _saved->_seTranslator = _set_se_translator(nullptr);
    _set_se_translator(_saved->_seTranslator);
#endif
    _saved->_pureCallHandler = _set_purecall_handler(nullptr);
    _set_purecall_handler(_saved->_pureCallHandler);
    _saved->_invalidParameterHandler = _set_invalid_parameter_handler(nullptr);
    _set_invalid_parameter_handler(_saved->_invalidParameterHandler);
    _saved->_abortSignalHandler = std::signal(SIGABRT, SIG_DFL);
    if (_saved->_abortSignalHandler != SIG_ERR)
    {
        std::signal(SIGABRT, _saved->_abortSignalHandler);
    }
#else
    _saved->_abortSignalAction = {};
    sigaction(SIGABRT, nullptr, &_saved->_abortSignalAction);
#endif
}

void ProtectSignalHandlingContext::unsetSEHandling()
{
    std::set_terminate(_saved->_terminateHandler);
#if defined(_WIN32)
#if defined(_MSC_VER)
    _set_se_translator(_saved->_seTranslator);
#endif
    _set_purecall_handler(_saved->_pureCallHandler);
    _set_invalid_parameter_handler(_saved->_invalidParameterHandler);
    if (_saved->_abortSignalHandler != SIG_ERR)
    {
        std::signal(SIGABRT, _saved->_abortSignalHandler);
    }
#else
    sigaction(SIGABRT, &_saved->_abortSignalAction, nullptr);
#endif
}
