// ExplainedError.cpp - A script error with the text the binding attaches to it as details.
#include "ExplainedError.h"

#include "Utf8Text.h"

#include <utility>

namespace QDXHost
{

ExplainedError::ExplainedError(std::wstring message, std::wstring details, bool isTypeError)
    : std::runtime_error(QDXHostKit::Utf8FromWide(message)), _message(std::move(message)),
      _details(std::move(details)), _isTypeError(isTypeError)
{
}

ExplainedError::ExplainedError(std::wstring message, std::wstring details, bool isTypeError,
                               std::wstring libraryMessage)
    : ExplainedError(std::move(message), std::move(details), isTypeError)
{
    _libraryMessage = std::move(libraryMessage);
}

ExplainedError::~ExplainedError() = default;

} // namespace QDXHost
