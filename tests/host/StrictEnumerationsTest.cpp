// StrictEnumerationsTest.cpp - The objects that refuse unknown names, and the script code that makes them.
#include "StrictEnumerations.h"

#include "NamespaceModel.h"
#include "ScriptEngine.h"

#include <gtest/gtest.h>

using namespace QDXHost;
using QDXHostKit::ExtensionInfo;
using QDXHostKit::ObjectInfo;

namespace
{

// An enumeration A.b.modeValues with two values, and the functions A.b and A.C.d.
class StrictEnumerationsTest : public ::testing::Test
{
protected:
    // The paths are all the model needs here, so both functions are added with an empty
    // BoundExtension.
    StrictEnumerationsTest()
    {
        for (const auto& path :
             {std::vector<std::wstring>{L"A", L"b"}, std::vector<std::wstring>{L"A", L"C", L"d"}})
        {
            space.Add(ExtensionInfo{path, {}, L""}, BoundExtension());
        }
    }

    // The last name of each path is a value and the names before it are the enumeration. The two
    // entries share A.b.modeValues and so make one object with two values.
    std::vector<StrictObject> Objects() const
    {
        return StrictEnumerations::Objects({ObjectInfo{{L"A", L"b", L"modeValues", L"Fast"}, L""},
                                            ObjectInfo{{L"A", L"b", L"modeValues", L"Slow"}, L""}},
                                           space);
    }

    NamespaceModel space;
};

} // namespace

// The two values, the function A.b and the function A.C.d give three objects: the enumeration,
// then A.C, then A. The functions themselves get no entry.
TEST_F(StrictEnumerationsTest, EnumerationsComeFirstThenModulesChildrenBeforeParents)
{
    const std::vector<StrictObject> objects = Objects();
    ASSERT_EQ(objects.size(), 3u);
    EXPECT_EQ(objects[0].path, (std::vector<std::wstring>{L"A", L"b", L"modeValues"}));
    // An error text is the prefix, the unknown name and the suffix: asking for Fats gives "The
    // enumeration A.b.modeValues has no value Fats; its values are: Fast, Slow." A module's suffix
    // is only the full stop, without a list of commands.
    EXPECT_EQ(objects[0].unknownPrefix, L"The enumeration A.b.modeValues has no value ");
    EXPECT_EQ(objects[0].unknownSuffix, L"; its values are: Fast, Slow.");
    EXPECT_EQ(objects[1].path, (std::vector<std::wstring>{L"A", L"C"}));
    EXPECT_EQ(objects[1].unknownPrefix, L"The module A.C has no command ");
    EXPECT_EQ(objects[1].unknownSuffix, L".");
    EXPECT_EQ(objects[2].path, (std::vector<std::wstring>{L"A"}));
}

// The script form, for engines that make the proxies in script: reads as the native form does.
TEST_F(StrictEnumerationsTest, TheScriptFormRefusesUnknownNamesAndReadsKnownOnes)
{
    ScriptEngine engine;
    ScriptFailure failure;
    std::string code;
    // Narrows character by character, which keeps the code intact only as long as it is plain
    // ASCII, as the names in this fixture are.
    for (const wchar_t character : StrictEnumerations::StartupCode(Objects()))
    {
        code += static_cast<char>(character);
    }
    // Namespace objects are read-only, configurable properties, as adapters define them.
    ASSERT_TRUE(engine.Evaluate("Object.defineProperty(this, 'A', {value: {b: function() {}, C: {}},\n"
                                "    enumerable: true, configurable: true, writable: false});\n"
                                "Object.defineProperty(A.C, 'd', {value: function() {}, enumerable: true,\n"
                                "    configurable: true, writable: false});\n"
                                "A.b.modeValues = {Fast: 0, Slow: 1};\n",
                                "setup.js", failure));
    // Runs after the set-up script, because the code works on namespace objects that must already
    // exist.
    ASSERT_TRUE(engine.Evaluate(code, "strict.js", failure)) << failure.text;
    // Strictness must leave ordinary reads alone. Inherited members such as toString stay
    // readable, and toJSON reads as undefined instead of throwing, because JSON.stringify looks it
    // up on every object it writes. A.C.e() fails while the name is read, before any call, so the
    // error names the module and the command.
    const struct
    {
        const char* expression;
        const char* text;
    } cases[] = {
        {"A.b.modeValues.Slow + ' ' + JSON.stringify(A.b.modeValues)", "1 {\"Fast\":0,\"Slow\":1}"},
        {"typeof A.C.d + ' ' + typeof A.toString + ' ' + A.b.modeValues.toJSON",
         "function function undefined"},
        {"try { A.b.modeValues.Fats; } catch (e) { String(e); }",
         "Error: The enumeration A.b.modeValues has no value Fats; its values are: Fast, Slow."},
        {"try { A.C.e(); } catch (e) { String(e); }", "Error: The module A.C has no command e."},
        {"try { A.x; } catch (e) { String(e); }", "Error: The module A has no command x."},
    };
    for (const auto& item : cases)
    {
        EXPECT_EQ(engine.EvaluateToString(item.expression), item.text) << "for " << item.expression;
    }
}
