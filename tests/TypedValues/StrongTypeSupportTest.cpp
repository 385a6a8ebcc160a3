// StrongTypeSupportTest.cpp - The exception rules of the functions that the script binding calls.
#include "VRMError.h"
#include "detail/StrongTypeSupport_QDX.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace
{

using QDXCommandsNamespace::CallForScriptBinding;

// Holds what a caller of the wrapper would see: the class of the exception that came out and its
// text.
struct Outcome
{
    std::string type;
    std::string text;
};

// Thrown is deduced from the argument, so the throw copies the full object and no derived part is
// sliced off.
template <class Thrown> Outcome OutcomeOf(const Thrown& thrown)
{
    try
    {
        CallForScriptBinding([&]() -> int { throw thrown; });
    }
    catch (const std::exception& error)
    {
        // typeid compares the exact dynamic class. A class derived from runtime_error would show
        // up under its own name and fail the tests, which a catch clause for runtime_error would
        // not reveal.
        return {typeid(error) == typeid(std::runtime_error) ? "runtime_error" : typeid(error).name(),
                error.what()};
    }
    // Reached if the call returns normally, so a swallowed exception gives a type that matches no
    // expectation.
    return {"<none>", ""};
}

struct OwnException : std::exception
{
    const char* what() const noexcept override { return "own text"; }
};

TEST(CallForScriptBinding, StandardExceptionsBecomeRuntimeErrorsWithTheirText)
{
    // Without an exception the callable's result passes through.
    EXPECT_EQ(CallForScriptBinding([] { return 7; }), 7);

    struct Case
    {
        const char* label;
        Outcome outcome;
        const char* text;
    };
    const Case cases[] = {
        {"logic_error", OutcomeOf(std::logic_error("logic text")), "logic text"},
        {"invalid_argument", OutcomeOf(std::invalid_argument("argument text")), "argument text"},
        {"out_of_range", OutcomeOf(std::out_of_range("range text")), "range text"},
        {"runtime_error", OutcomeOf(std::runtime_error("runtime text")), "runtime text"},
        {"own exception class", OutcomeOf(OwnException()), "own text"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.outcome.type, "runtime_error") << c.label;
        EXPECT_EQ(c.outcome.text, c.text) << c.label;
    }
}

TEST(CallForScriptBinding, TextsAreCutTo2010Characters)
{
    // The lengths sit on both sides of the limit: 2009 and 2010 stay whole, 2011 loses one
    // character and 3000 loses 990.
    for (std::size_t length : {0u, 1u, 2009u, 2010u, 2011u, 3000u})
    {
        std::string text;
        for (std::size_t i = 0; i < length; ++i)
        {
            // The letters cycle, so a text cut at the wrong end would differ. Index 2009 gives
            // 2009 % 26 = 7, so the last character kept is 'h'.
            text.push_back(static_cast<char>('a' + i % 26));
        }
        const Outcome outcome = OutcomeOf(std::logic_error(text));
        EXPECT_EQ(outcome.type, "runtime_error") << "length " << length;
        EXPECT_EQ(outcome.text, text.substr(0, 2010)) << "length " << length;
    }
}

TEST(CallForScriptBinding, EverythingElsePassesUnchanged)
{
    // Thrown by address, so the handler must receive this very pointer and nothing has to be
    // freed.
    VRMError hostError(L"host");
    try
    {
        CallForScriptBinding([&] { throw &hostError; });
        // Without this line the test would pass if the wrapper swallowed the exception.
        ADD_FAILURE() << "no exception";
    }
    catch (VRMError* caught)
    {
        EXPECT_EQ(caught, &hostError);
    }
    try
    {
        CallForScriptBinding([] { throw 42; });
        ADD_FAILURE() << "no exception";
    }
    catch (int caught)
    {
        EXPECT_EQ(caught, 42);
    }
}

} // namespace
