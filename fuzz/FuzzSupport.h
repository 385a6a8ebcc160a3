// FuzzSupport.h - Invariant checks, fuzzed texts and a recording application shared by the fuzzers.
#pragma once

#include "IQDXApplicationCoreServices_QDX.h"
#include "QuietApplicationServices.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <typeinfo>
#include <vector>

namespace QDXFuzz
{

// A broken invariant is a finding: say which, then abort so that libFuzzer keeps the input.
[[noreturn]] inline void Fail(const char* file, int line, const std::string& what)
{
    std::fprintf(stderr, "%s:%d: invariant broken: %s\n", file, line, what.c_str());
    // abort() is not required to flush open streams, so the report is pushed out first.
    std::fflush(stderr);
    std::abort();
}

// The do/while wrapper makes the macro one statement that needs its semicolon, also in an unbraced
// if/else. The condition is evaluated once, and the text expression only when the condition is
// false, so costly descriptions written inside the call cost nothing on success.
#define QDX_FUZZ_CHECK(condition, what)                                                                      \
    do                                                                                                       \
    {                                                                                                        \
        if (!(condition))                                                                                    \
        {                                                                                                    \
            ::QDXFuzz::Fail(__FILE__, __LINE__, std::string(#condition " -- ") + (what));                    \
        }                                                                                                    \
    } while (false)

/// Readable form of wide text for the reports of broken invariants.
inline std::string Escaped(const std::wstring& text)
{
    std::string out;
    for (wchar_t character : text)
    {
        const auto code = static_cast<std::uint32_t>(character);
        if (code >= 0x20 && code < 0x7F)
        {
            out.push_back(static_cast<char>(code));
        }
        else
        {
            char buffer[16];
            std::snprintf(buffer, sizeof buffer, "\\u{%X}", static_cast<unsigned>(code));
            out += buffer;
        }
    }
    return out;
}

// Widens each byte by its value, so zero bytes and bytes from 0x80 up stay visible in a report
// instead of ending or garbling it.
inline std::string Escaped(const std::string& text)
{
    std::wstring wide;
    for (char byte : text)
    {
        wide.push_back(static_cast<wchar_t>(static_cast<unsigned char>(byte)));
    }
    return Escaped(wide);
}

/// Wide text, mostly from a small alphabet that hits the interesting cases (blanks, the wildcard,
/// letters in two cases, characters beyond 8 bits, zero), sometimes any 32-bit code.
inline std::wstring ConsumeWideText(FuzzedDataProvider& input, std::size_t maxLength)
{
    static const wchar_t alphabet[] = {L' ',
                                       L'\t',
                                       L'\r',
                                       L'\n',
                                       L'*',
                                       L'a',
                                       L'b',
                                       L'A',
                                       L'.',
                                       L'\0',
                                       static_cast<wchar_t>(0xE9),
                                       static_cast<wchar_t>(0xFF80),
                                       static_cast<wchar_t>(0x20AC),
                                       static_cast<wchar_t>(0x1F600)};
    const std::size_t length = input.ConsumeIntegralInRange<std::size_t>(0, maxLength);
    std::wstring text;
    // The drawn length is an upper limit: the text ends early when the input runs out.
    for (std::size_t index = 0; index < length && input.remaining_bytes() > 0; ++index)
    {
        const std::uint8_t pick = input.ConsumeIntegral<std::uint8_t>();
        // 240 of the 256 values pick one of the 14 alphabet entries by remainder: 30 gives entry
        // 2, the carriage return. The other 16 values read four more bytes as a code.
        if (pick < 240)
        {
            text.push_back(alphabet[pick % (sizeof alphabet / sizeof alphabet[0])]);
        }
        else
        {
            text.push_back(static_cast<wchar_t>(input.ConsumeIntegral<std::uint32_t>()));
        }
    }
    return text;
}

// The equality operator is what lets whole vectors of printed messages be compared with ==, in
// order and kind as well as text.
struct PrintedMessage
{
    IQDXApplicationCoreServices::MessageType type;
    std::wstring text;

    bool operator==(const PrintedMessage& other) const { return type == other.type && text == other.text; }
};

/// Application services that record what is printed through them.
class RecordingApplication : public QuietApplicationServices
{
public:
    // One list for all three kinds, so the order across messages, warnings and errors is kept.
    // Nothing clears it; a caller that wants the output of one call uses a new object for that
    // call.
    std::vector<PrintedMessage> printed;

private:
    void PrintMessageImpl(const std::wstring& text) override { printed.push_back({Message, text}); }
    void PrintWarningMessageImpl(const std::wstring& text) override { printed.push_back({Warning, text}); }
    void PrintErrorMessageImpl(const std::wstring& text) override { printed.push_back({Error, text}); }
};

} // namespace QDXFuzz
