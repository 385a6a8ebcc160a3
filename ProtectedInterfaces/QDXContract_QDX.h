// QDXContract_QDX.h - Switchable contract assertions, the library's self-test.
#pragma once

#include "QDXExport_QDX.h"

/// Process-wide switch of the contract checks; false when the library is loaded.
extern QDX_API bool QDXContractChecksOn;

QDX_API void QDXContractSetChecks(bool checksOn);

/// Throws std::logic_error with the message when the condition fails while checks are on.
/// A null message reads "Unknown exception". The file and line are for the caller's convenience.
QDX_API void QDXContractAssertImpl(bool condition, char const* message, char const* file, int line);

#define QDX_CONTRACT_ASSERT(condition, message)                                                              \
    QDXContractAssertImpl((condition), (message), __FILE__, __LINE__)
