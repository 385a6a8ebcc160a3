// ExpectedFailureFuzzer.cpp - Fuzzed announcements and outcomes against a reference model of the manager.
//
// The input is a sequence of operations on QDXErrorManager: announcements (message lists and trap types,
// any 32-bit value), judged command outcomes (failure text, command name, flag, with or without
// application services), resets, and probes that look for left-over announcements. A small model
// written from the documented protocol predicts every result, exception text and printed message.
#include "FuzzSupport.h"

#include "QDXErrorManager_QDX.h"

#include <algorithm>
#include <stdexcept>

namespace
{

using QDXFuzz::Escaped;
using QDXFuzz::PrintedMessage;

// Drops spaces, tabs, carriage returns and line feeds wherever they stand, not just at the ends,
// so "a b\r\n" and "ab" compare equal. Other characters, zero included, are kept. Text made of
// blanks alone becomes empty and so equals an empty failure text.
std::wstring WithoutBlanks(const std::wstring& text)
{
    std::wstring kept;
    for (wchar_t character : text)
    {
        if (character != L' ' && character != L'\t' && character != L'\r' && character != L'\n')
        {
            kept.push_back(character);
        }
    }
    return kept;
}

// The classic locale widens each byte to the code of the same value, up to the first zero byte.
std::wstring WidenedUpToZero(const std::string& text)
{
    std::wstring wide;
    for (char byte : text)
    {
        if (byte == '\0')
        {
            break;
        }
        // The step through unsigned char matters where char is signed: byte 0xE9 would otherwise
        // be sign-extended to a huge code instead of becoming 0xE9.
        wide.push_back(static_cast<wchar_t>(static_cast<unsigned char>(byte)));
    }
    return wide;
}

// What one judged command did, in a form that both the model and the real manager can fill, so
// that the two are compared field by field. After a throw, result keeps its default false and
// errorText holds the text of what().
struct Outcome
{
    bool throws = false;
    bool result = false;
    std::string errorText;
    std::vector<PrintedMessage> printed;
};

// State machine behind the predictions. Register arms it; the next Judge only consumes the flag,
// because that outcome belongs to the announcing command itself; the Judge after that uses up the
// messages. With "*" announced, two failures in a row give false (flag consumed) and false with a
// printed message, and a third failure gives true.
class Model
{
public:
    void Register(const std::vector<std::wstring>& messages, std::int32_t trapType)
    {
        _messages = messages;
        _trapType = trapType;
        // Set even for an empty list, so the next outcome is swallowed before the list is looked
        // at.
        _isExpectFailureCommand = true;
    }

    // Leaves _isExpectFailureCommand alone: a reset between an announcement and its own outcome
    // drops the messages but not the skip. The entry point therefore clears the manager's flag
    // separately.
    void Reset()
    {
        _messages.clear();
        _trapType = 0;
    }

    bool Armed() const { return !_messages.empty(); }
    const std::vector<std::wstring>& Messages() const { return _messages; }
    bool IsExpectFailureCommand() const { return _isExpectFailureCommand; }

    // The order of the tests is part of the prediction: the flag first, then an empty list, then
    // matching. Any path beyond the flag ends with the announcement cleared, whether it returns or
    // predicts a throw.
    Outcome Judge(const std::wstring& failureText, const std::string& commandName, bool failed,
                  bool withApplication)
    {
        Outcome outcome;
        if (_isExpectFailureCommand)
        {
            // Returns the default outcome even when failed is true, and keeps the messages pending
            // for the next command.
            _isExpectFailureCommand = false;
            return outcome;
        }
        if (_messages.empty())
        {
            // An empty list can still come with a trap type, which is cleared here. The failure is
            // then passed through unchanged.
            Reset();
            outcome.result = failed;
            return outcome;
        }
        bool matched = false;
        for (const std::wstring& message : _messages)
        {
            // The wildcard is compared before blanks are removed, so only a message that is
            // exactly "*" matches everything. A message " *" goes through the second test and
            // matches just the failure texts that reduce to "*".
            if (message == L"*" || WithoutBlanks(message) == WithoutBlanks(failureText))
            {
                matched = true;
                break;
            }
        }
        // Copied first because Reset sets the member to zero, and the success branch below still
        // needs the announced value.
        const std::int32_t trapType = _trapType;
        Reset();
        if (!failed)
        {
            // Zero alone turns an unexpected success into an exception. Other values, negative
            // ones included, let it pass with result false and nothing printed.
            if (trapType == 0)
            {
                outcome.throws = true;
                outcome.errorText =
                    "CHANGE IN BEHAVIOR - POSSIBLE IMPROVEMENT. This command (" + commandName +
                    "), that used to fail, is now successful. If this is confirmed to be an "
                    "improvement, please update the FunctionTests\\InputData\\...\\*.js file.";
                // A zero byte in the command name cuts the printed text and the exception text at
                // the same place: for "a\0b" both end in "(a".
                AddPrinted(outcome, withApplication, IQDXApplicationCoreServices::Error,
                           WidenedUpToZero(outcome.errorText));
                // what() ends at the first zero byte.
                outcome.errorText.resize(outcome.errorText.find('\0') == std::string::npos
                                             ? outcome.errorText.size()
                                             : outcome.errorText.find('\0'));
            }
            return outcome;
        }
        if (!matched)
        {
            // A failure that matches no announced message stays a failure, and nothing is printed.
            outcome.result = true;
            return outcome;
        }
        AddPrinted(
            outcome, withApplication, IQDXApplicationCoreServices::Message,
            WidenedUpToZero("EXPECTED FAILURE - A throw from \"" + commandName +
                            "\" command has been suppressed by a preceding App.expectFailure command"));
        return outcome;
    }

private:
    static void AddPrinted(Outcome& outcome, bool withApplication,
                           IQDXApplicationCoreServices::MessageType type, std::wstring text)
    {
        // Empty text is never printed.
        if (withApplication && !text.empty())
        {
            outcome.printed.push_back({type, std::move(text)});
        }
    }

    std::vector<std::wstring> _messages;
    std::int32_t _trapType = 0;
    bool _isExpectFailureCommand = false;
};

Outcome JudgeReal(const std::wstring& failureText, const std::string& commandName, bool failed,
                  bool withApplication)
{
    QDXFuzz::RecordingApplication application;
    Outcome outcome;
    try
    {
        outcome.result = QDXErrorManager::HandleEfailEtrap(failureText, commandName, failed,
                                                           withApplication ? &application : nullptr);
    }
    catch (const std::runtime_error& error)
    {
        // The handler also catches derived classes such as std::range_error. typeid on the
        // reference gives the dynamic type, so these are refused.
        QDX_FUZZ_CHECK(typeid(error) == typeid(std::runtime_error),
                       std::string("a ") + typeid(error).name() + " instead of a std::runtime_error");
        outcome.throws = true;
        outcome.errorText = error.what();
    }
    catch (const std::exception& error)
    {
        QDXFuzz::Fail(__FILE__, __LINE__,
                      std::string("unexpected ") + typeid(error).name() + ": " + error.what());
    }
    // Copied after the try block, so messages printed before an exception are compared too.
    outcome.printed = application.printed;
    return outcome;
}

std::string Describe(const Outcome& outcome)
{
    std::string text = outcome.throws ? "throws \"" + Escaped(outcome.errorText) + "\""
                                      : std::string("returns ") + (outcome.result ? "true" : "false");
    for (const PrintedMessage& message : outcome.printed)
    {
        text += "; prints " + std::to_string(message.type) + " \"" + Escaped(message.text) + "\"";
    }
    return text;
}

void ExpectSame(const Outcome& expected, const Outcome& actual, const std::string& call)
{
    const bool same = expected.throws == actual.throws && expected.result == actual.result &&
                      expected.errorText == actual.errorText && expected.printed == actual.printed;
    QDX_FUZZ_CHECK(same, call + ": expected " + Describe(expected) + ", got " + Describe(actual));
}

std::string DescribeCall(const std::wstring& failureText, const std::string& commandName, bool failed,
                         bool withApplication)
{
    return "HandleEfailEtrap(\"" + Escaped(failureText) + "\", \"" + Escaped(commandName) + "\", " +
           (failed ? "true" : "false") + (withApplication ? ", application)" : ", null)");
}

// Advances the model and the real manager by the same call, which keeps their states in step for
// later calls. The flag is compared separately since Outcome does not carry it.
void Judge(Model& model, const std::wstring& failureText, const std::string& commandName, bool failed,
           bool withApplication)
{
    const Outcome expected = model.Judge(failureText, commandName, failed, withApplication);
    const Outcome actual = JudgeReal(failureText, commandName, failed, withApplication);
    ExpectSame(expected, actual, DescribeCall(failureText, commandName, failed, withApplication));
    QDX_FUZZ_CHECK(QDXErrorManager::IsExpectFailureCommand == model.IsExpectFailureCommand(),
                   "the expect-failure flag after " +
                       DescribeCall(failureText, commandName, failed, withApplication));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    QDXErrorManager::InitializeQDXErrorManager();
    // The manager's state is static and outlives one input, so it is cleared before the first
    // operation; otherwise a finding could depend on earlier inputs.
    QDXErrorManager::IsExpectFailureCommand = false;
    Model model;

    for (int step = 0; step < 64 && input.remaining_bytes() > 0; ++step)
    {
        switch (input.ConsumeIntegralInRange<int>(0, 4))
        {
        case 0:
        {
            std::vector<std::wstring> messages(input.ConsumeIntegralInRange<std::size_t>(0, 4));
            for (std::wstring& message : messages)
            {
                message = QDXFuzz::ConsumeWideText(input, 24);
            }
            // Values 0 to 127 give trap type 0, 128 to 223 give 1, and 224 to 255 read four more
            // bytes for an arbitrary value. A kind of 200 gives 1.
            const std::uint8_t kind = input.ConsumeIntegral<std::uint8_t>();
            const std::int32_t trapType = kind < 128   ? 0
                                          : kind < 224 ? 1
                                                       : input.ConsumeIntegral<std::int32_t>();
            QDXErrorManager::RegisterMessages(messages, static_cast<QDXErrorManager::TrapType>(trapType));
            model.Register(messages, trapType);
            break;
        }
        // Two of the five selector values lead here, so outcomes are drawn more often than any
        // other operation.
        case 1:
        case 2:
        {
            const bool failed = input.ConsumeBool();
            const bool withApplication = input.ConsumeBool();
            const std::wstring failureText = failed ? QDXFuzz::ConsumeWideText(input, 32) : std::wstring();
            const std::string commandName = input.ConsumeRandomLengthString(24);
            Judge(model, failureText, commandName, failed, withApplication);
            break;
        }
        case 3:
            QDXErrorManager::InitializeQDXErrorManager();
            model.Reset();
            break;
        default:
            // A failure carrying the text of a message still pending matches only while it is pending:
            // this catches an announcement left over after its command was judged.
            if (!model.IsExpectFailureCommand() && model.Armed())
            {
                // Must be a copy: Judge clears the model's list before it hands the same text to
                // the real manager, and a reference to the front element would dangle by then.
                const std::wstring pending = model.Messages().front();
                Judge(model, pending, "probe", true, true);
            }
            else if (!model.IsExpectFailureCommand())
            {
                // With nothing pending, the failure must come back as true and the success as
                // false, neither with an exception.
                Judge(model, L"probe", "probe", true, false);
                Judge(model, std::wstring(), "probe", false, false);
            }
            break;
        }
    }

    QDXErrorManager::InitializeQDXErrorManager();
    QDXErrorManager::IsExpectFailureCommand = false;
    return 0;
}
