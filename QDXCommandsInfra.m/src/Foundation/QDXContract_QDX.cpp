// QDXContract_QDX.cpp - The contract-check switch and the assertion function.
#include "QDXContract_QDX.h"

#include <stdexcept>

bool QDXContractChecksOn = false;

void QDXContractSetChecks(bool checksOn)
{
    QDXContractChecksOn = checksOn;
}

void QDXContractAssertImpl(bool condition, char const* message, char const* /*file*/, int /*line*/)
{
    if (condition || !QDXContractChecksOn)
    {
        return;
    }
    throw std::logic_error(message != nullptr ? message : "Unknown exception");
}
