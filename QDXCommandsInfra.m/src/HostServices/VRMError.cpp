// VRMError.cpp - The host framework's error object.
#include "VRMError.h"

#include <utility>

VRMError::VRMError(std::wstring message) : _message(std::move(message)) {}

VRMError::~VRMError() = default;
