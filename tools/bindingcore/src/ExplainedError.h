// ExplainedError.h - A script error with the text the binding attaches to it as details.
#pragma once

#include <stdexcept>
#include <string>

namespace QDXHost
{

/// The message and the details are wide text; what() is the message in UTF-8.
class ExplainedError : public std::runtime_error
{
public:
    ExplainedError(std::wstring message, std::wstring details, bool isTypeError = false);
    ~ExplainedError() override;

    const std::wstring& Message() const { return _message; }
    const std::wstring& Details() const { return _details; }
    bool IsTypeError() const { return _isTypeError; }

private:
    std::wstring _message;
    std::wstring _details;
    bool _isTypeError;
};

} // namespace QDXHost
