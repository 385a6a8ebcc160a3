// ScriptEngineTest.cpp - Evaluation of programs and the report of what they threw.
#include "ScriptEngine.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace QDXHost;

// Evaluates small programs and checks their results and the ScriptFailure that a throwing program
// fills. Evaluate answers false for a syntax error or an uncaught throw, and FormatFailure turns
// the record into the printed report. EvaluateToString has no such record and throws
// std::runtime_error instead. Each test makes its own engine, so no globals carry over.
TEST(ScriptEngine, EvaluatesProgramsInOneGlobalScope)
{
    ScriptEngine engine;
    ScriptFailure failure;
    ASSERT_TRUE(engine.Evaluate("var total = 1;\ntotal += 41;\n", "first.js", failure));
    EXPECT_EQ(engine.EvaluateToString("total"), "42");
}

TEST(ScriptEngine, UncaughtErrorsReportTheirFileAndLine)
{
    ScriptEngine engine;
    ScriptFailure failure;
    ASSERT_FALSE(engine.Evaluate("var a = 1;\n\nthrow new TypeError('bad value');\n", "broken.js", failure));
    EXPECT_EQ(failure.text, "TypeError: bad value");
    EXPECT_EQ(failure.message, "bad value");
    EXPECT_EQ(failure.fileName, "broken.js");
    EXPECT_EQ(failure.line, 3);
    EXPECT_EQ(ScriptEngine::FormatFailure(failure), "broken.js:3: TypeError: bad value\n");
}

TEST(ScriptEngine, SyntaxErrorsAndThrownValuesAreReported)
{
    ScriptEngine engine;
    ScriptFailure failure;
    ASSERT_FALSE(engine.Evaluate("var = ;", "syntax.js", failure));
    EXPECT_EQ(failure.fileName, "syntax.js");
    EXPECT_EQ(failure.line, 1);

    ASSERT_FALSE(engine.Evaluate("throw 'not a defined style';", "style.js", failure));
    EXPECT_EQ(ScriptEngine::FormatFailure(failure), "not a defined style\n");
}

TEST(ScriptEngine, DetailsFollowTheMessageAndOneFinalLineFeedIsDropped)
{
    ScriptEngine engine;
    ScriptFailure failure;
    ASSERT_FALSE(
        engine.Evaluate("var e = new Error('no match\\n'); e.details = 'first\\nsecond\\n'; throw e;",
                        "details.js", failure));
    EXPECT_EQ(failure.details, "first\nsecond\n");
    EXPECT_EQ(ScriptEngine::FormatFailure(failure), "details.js:1: Error: no match\nfirst\nsecond\n");
}

TEST(ScriptEngine, ErrorsThatCannotBeReadAreStillReported)
{
    ScriptEngine engine;
    ScriptFailure failure;
    ASSERT_FALSE(engine.Evaluate("throw { toString: function() { throw 1; } };", "odd.js", failure));
    // The engine falls back to coercing what the failed coercion threw.
    EXPECT_EQ(failure.text, "1");
    EXPECT_THROW(engine.EvaluateToString("undefinedName"), std::runtime_error);
}
