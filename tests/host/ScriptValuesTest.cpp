// ScriptValuesTest.cpp - Script values to weak values and back.
#include "ScriptValues.h"

#include "HostTypes.h"
#include "ScriptEngine.h"
#include "ScriptErrors.h"

#include "StandardTypes_QDX.h"

#include <duktape.h>
#include <gtest/gtest.h>

using namespace QDXHost;
using QDXCommandsNamespace::Color24;

namespace
{

// Each test evaluates expressions in a fresh engine and converts the value they leave on the stack.
class ScriptValuesTest : public ::testing::Test
{
protected:
    // The engine is a member and therefore complete before this body runs, so the conversions can
    // be installed in it. The test framework builds a new fixture for each test, and no script
    // state passes from one to the next.
    ScriptValuesTest() { ScriptValues::Install(engine.Context()); }

    // Expects an empty value stack and leaves it empty when it succeeds. An exception from the
    // conversion skips the clean-up at the end, and the caller then has to clear the stack.
    std::shared_ptr<WeakValue> Convert(const std::string& expression)
    {
        duk_context* context = engine.Context();
        // The parentheses make the text an expression. Without them {a: 1} would be read as a
        // block and function() {} as a declaration without a name.
        duk_eval_string(context, ("(" + expression + ")").c_str());
        duk_push_int(context, 0); // the snapshot works on the bottom of the stack
        // The value v ends at index 0 whatever the number was: the stack goes from [v, 0] to [0,
        // v] by the insert, and the replace then pops v into index 0.
        duk_insert(context, 0);
        duk_replace(context, 0);
        // Arrays are copied first, as for a real call, so the conversion that follows reads the
        // copies and runs no accessor of the script.
        EXPECT_TRUE(ScriptValues::SnapshotArrays(context, 1));
        std::shared_ptr<WeakValue> value = ScriptValues::ToWeakValue(context, 0);
        duk_set_top(context, 0);
        return value;
    }

    // The script text of a weak value, as JSON.
    std::string Json(const std::shared_ptr<WeakValue>& value, bool absentAsNull = true)
    {
        duk_context* context = engine.Context();
        ScriptValues::Push(context, value, absentAsNull);
        // JSON has no text for undefined, so that case is told apart before encoding. The text is
        // copied into a string before the stack is cleared, because the engine owns the
        // characters.
        const std::string text = duk_is_undefined(context, -1) ? "undefined" : duk_json_encode(context, -1);
        duk_set_top(context, 0);
        return text;
    }

    ScriptEngine engine;
};

} // namespace

TEST_F(ScriptValuesTest, ScriptValuesGetTheTypeTheirValueNeeds)
{
    const struct
    {
        const char* expression;
        const char* typeName;
        const char* json;
    } cases[] = {
        {"undefined", "", "null"},
        {"null", "", "null"},
        {"true", "bool", "true"},
        {"7", "int", "7"},
        {"-2147483648", "int", "-2147483648"},
        {"2147483648", "double", "2147483648"},
        {"-0", "int", "0"},
        {"1.5", "double", "1.5"},
        {"'t\\u00e9xt \\ud83d\\ude00'", "WString", "\"t\xC3\xA9xt \xED\xA0\xBD\xED\xB8\x80\""},
        {"[1, 'a', [true], null]", "VectorOf", "[1,\"a\",[true],null]"},
        {"[]", "VectorOf", "[]"},
    };
    // A number becomes an int when it is whole and fits: 2147483648 is one above the largest int
    // and becomes a double, while -2147483648 still fits. Negative zero becomes the int 0 and
    // loses its sign. Absent values have an empty type name.
    for (const auto& item : cases)
    {
        const std::shared_ptr<WeakValue> value = Convert(item.expression);
        EXPECT_EQ(value->GetRootName(), item.typeName) << "for " << item.expression;
        EXPECT_EQ(Json(value), item.json) << "for " << item.expression;
    }
}

TEST_F(ScriptValuesTest, DoublesAndIntegersReadBackThroughTheirStrongTypes)
{
    double number = 0;
    ASSERT_TRUE(QDXCommandsNamespace::DoubleType::Get(*Convert("0.25"), number));
    EXPECT_EQ(number, 0.25);
    int integer = 0;
    ASSERT_TRUE(QDXCommandsNamespace::IntType::Get(*Convert("-12"), integer));
    EXPECT_EQ(integer, -12);
    std::wstring text;
    // The script writes the character as two surrogates. Reading it as wide text has to give the
    // same string as the C++ literal, whatever the width of wchar_t.
    ASSERT_TRUE(QDXCommandsNamespace::WStringType::Get(*Convert("'\\ud83d\\ude00'"), text));
    EXPECT_EQ(text, L"\U0001F600");
}

TEST_F(ScriptValuesTest, AbsentValuesBecomeUndefinedOrNullAsAsked)
{
    EXPECT_EQ(Json(WeakValue::CreateNullWeakValue(), false), "undefined");
    EXPECT_EQ(Json(WeakValue::CreateNullWeakValue(), true), "null");
    // A null pointer counts as an absent value just as a null weak value does, so pushing it is
    // allowed.
    EXPECT_EQ(Json(nullptr, false), "undefined");
}

TEST_F(ScriptValuesTest, FunctionsAndPlainObjectsAreRefused)
{
    const struct
    {
        const char* expression;
        const char* message;
    } cases[] = {
        {"function() {}",
         "A script function is no value of a strong type and cannot be passed to a native command."},
        {"{a: 1}", "A script object is no value of a strong type and cannot be passed to a native command."},
        {"[1, {}]", "A script object is no value of a strong type and cannot be passed to a native command."},
    };
    for (const auto& item : cases)
    {
        try
        {
            Convert(item.expression);
            ADD_FAILURE() << "no exception for " << item.expression;
        }
        catch (const ScriptTypeError& error)
        {
            EXPECT_STREQ(error.what(), item.message) << "for " << item.expression;
        }
        // The exception left Convert before it cleared the stack. Anything left there would keep
        // the next case's value from landing at index 0.
        duk_set_top(engine.Context(), 0);
    }
}

TEST_F(ScriptValuesTest, ArraysAreCopiedBeforeTheCallSoTheirAccessorsAndCyclesStayOutsideIt)
{
    // The first array contains itself, so copying it would never end without the limit on depth.
    // The second throws as soon as its element 0 is read.
    ScriptFailure failure;
    ASSERT_TRUE(engine.Evaluate("var looped = []; looped.push(looped);"
                                "var trapped = [1]; Object.defineProperty(trapped, 0, {get: function() {"
                                " throw new Error('from a getter'); }});",
                                "setup.js", failure));
    duk_context* context = engine.Context();
    const struct
    {
        const char* name;
        const char* text;
    } cases[] = {
        {"looped", "RangeError: Arrays nested deeper than 32 levels cannot be passed to a command."},
        {"trapped", "Error: from a getter"},
    };
    for (const auto& item : cases)
    {
        duk_get_global_string(context, item.name);
        // A failed copy is told by the return value, with the script error left on top of the
        // stack, and not by a C++ exception.
        EXPECT_FALSE(ScriptValues::SnapshotArrays(context, 1)) << "for " << item.name;
        EXPECT_STREQ(duk_safe_to_string(context, -1), item.text) << "for " << item.name;
        duk_set_top(context, 0);
    }
}

TEST_F(ScriptValuesTest, ValuesOfOtherStrongTypesAreWrappedWithTheirProperties)
{
    duk_context* context = engine.Context();
    const std::shared_ptr<WeakValue> color = Color24Type::CreateWeakValue(Color24(10, 20, 30));
    ScriptValues::Push(context, color, false);
    duk_put_global_string(context, "color");
    EXPECT_EQ(engine.EvaluateToString("String(color) + ' ' + Object.keys(color).join() + ' ' + color.green"),
              "[Color24] blue,green,red 20");
    // Writing a property of the wrapper goes through to the native colour; the range and type
    // checks of the library come back as script errors that a script can catch.
    EXPECT_EQ(engine.EvaluateToString("color.red = 200; color.red"), "200");
    EXPECT_EQ(engine.EvaluateToString("try { color.blue = 256; } catch (e) { String(e); }"),
              "Error: Only value between 0 and 255 allowed");
    EXPECT_EQ(engine.EvaluateToString("try { color.blue = 'x'; } catch (e) { String(e); }"),
              "Error: Failed to set property blue from variable of type WString");

    // The script object holds the weak value itself, so what the script writes is seen natively.
    Color24 read;
    ASSERT_TRUE(Color24Type::Get(*color, read));
    EXPECT_EQ(read.GetRed(), 200);
    duk_get_global_string(context, "color");
    // Converting the wrapper back gives the very same shared value and no copy, so a native
    // command works on the object that the script holds.
    EXPECT_EQ(ScriptValues::ToWeakValue(context, -1), color);
    EXPECT_EQ(ScriptValues::Unwrap(context, -1), color);
    duk_set_top(context, 0);
}

TEST_F(ScriptValuesTest, DeeplyNestedResultsFindRoomOnTheValueStack)
{
    // Results are not bound by the limits of arguments; a push beyond the value stack's room would
    // throw the engine's error through the C++ frames that write them.
    using Vector = std::vector<std::shared_ptr<WeakValue>>;
    std::shared_ptr<WeakValue> value = QDXCommandsNamespace::IntType::CreateWeakValue(7);
    for (int depth = 0; depth < 1000; ++depth)
    {
        // The new vector takes a share in the value so far, which keeps the inner levels alive
        // when the variable is given the next outer one.
        auto elements = std::make_unique<Vector>(1, value);
        void* data = elements.get();
        value = std::make_shared<WeakValue>(data, WeakValue::GetVectorName(), true);
        // Released only once the weak value exists. If creating that threw, the unique_ptr would
        // still free the vector.
        elements.release();
    }
    EXPECT_EQ(Json(value), std::string(1000, '[') + "7" + std::string(1000, ']'));
}

TEST_F(ScriptValuesTest, AnOptionsObjectAndItsProxyHoldTheValueUntilTheyAreCollected)
{
    // Duktape runs no finalizer of a proxy: the wrapped object's finalizer releases both entries.
    duk_context* context = engine.Context();
    const BoundExtension extension;
    const std::shared_ptr<WeakValue> color = Color24Type::CreateWeakValue(Color24(10, 20, 30));
    ScriptValues::PushOptions(context, extension, color, {"red"});
    EXPECT_EQ(ScriptValues::Unwrap(context, -1), color);
    // One share is the test's own variable, the other two are the entries held for the proxy and
    // for the object it wraps.
    EXPECT_EQ(color.use_count(), 3);
    duk_put_global_string(context, "options");
    // The colour has three properties, but the options object lists just the one named when it was
    // pushed.
    EXPECT_EQ(
        engine.EvaluateToString("String(options) + ' ' + Object.keys(options).join() + ' ' + options.red"),
        "[Color24] red 10");
    // Dropping the last script reference makes both objects collectable. Duktape may need a second
    // collection to finish with objects that have finalizers, hence the two calls.
    EXPECT_EQ(engine.EvaluateToString("options = null; Duktape.gc(); Duktape.gc(); 'collected'"),
              "collected");
    // Back at 1, both entries have given up their shares; a count of 2 or 3 would mean that a
    // finalizer missed one.
    EXPECT_EQ(color.use_count(), 1);
}
