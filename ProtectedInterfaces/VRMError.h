// VRMError.h - The host framework's error object, as far as this library meets it.
#pragma once

#include "QDXExport_QDX.h"

#include <string>

/// Thrown by pointer by the host framework; the library passes such a pointer on unchanged.
class QDX_API VRMError
{
public:
    explicit VRMError(std::wstring message = std::wstring());
    virtual ~VRMError();

    const std::wstring& GetMessage() const { return _message; }

private:
    std::wstring _message;
};
