// ExplainedError.h - A script error with the text the binding attaches to it as details.
#pragma once

#include <stdexcept>
#include <string>

namespace QDXHost
{

/// The message and the details are wide text; what() is the message in UTF-8. The library's message is
/// the text the library failed with, which App.expectFailure matches: the message unless the binding
/// worded it for the script.
class ExplainedError : public std::runtime_error
{
public:
    ExplainedError(std::wstring message, std::wstring details, bool isTypeError = false);
    ExplainedError(std::wstring message, std::wstring details, bool isTypeError, std::wstring libraryMessage);
    ~ExplainedError() override;

    const std::wstring& Message() const { return _message; }
    const std::wstring& Details() const { return _details; }
    const std::wstring& LibraryMessage() const
    {
        return _libraryMessage.empty() ? _message : _libraryMessage;
    }
    bool IsTypeError() const { return _isTypeError; }

private:
    std::wstring _message;
    std::wstring _details;
    std::wstring _libraryMessage;
    bool _isTypeError;
};

} // namespace QDXHost
