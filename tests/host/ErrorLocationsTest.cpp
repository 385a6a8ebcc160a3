// ErrorLocationsTest.cpp - The engine's error of calling an absent command, told as the module's.
#include "ErrorLocations.h"

#include <gtest/gtest.h>

using namespace QDXHost;

// Checks how the engine's error about an absent property is turned into a message that names the
// module. The test registers the module paths, hands over a source text, then asks about one error
// message, file and line at a time. An empty answer means that the engine's own message stands.
TEST(ErrorLocations, NamesTheModuleWrittenBeforeTheCalledName)
{
    ScriptEngine engine;
    ErrorLocations locations(engine.Context());
    locations.SetModules({StrictObject{{L"A", L"B"}, L"The module A.B has no command ", L".", true, L""},
                          StrictObject{{L"A", L"B", L"box", L"modeValues"}, L"x", L"y", false, L""}});
    locations.RememberSource("s.js", "var a = 1;\nA.B.boz (1); x.A.B.zz(2);\nq.boz(1);\nA.B.boz;\n");
    const std::string absent = "undefined not callable (property 'boz' of [object Object])";
    const struct
    {
        std::string message;
        const char* fileName;
        int line;
        const char* expected;
    } cases[] = {
        {absent, "s.js", 2, "The module A.B has no command boz."},
        {"undefined not callable (property 'zz' of [object Object])", "s.js", 2, ""}, // x.A.B is no module
        {absent, "s.js", 3, ""},                                                      // q is no module
        {absent, "s.js", 4, ""},                                                      // not called there
        {absent, "s.js", 9, ""},
        {absent, "other.js", 2, ""},
        {"not callable", "s.js", 2, ""},
    };
    for (const auto& item : cases)
    {
        EXPECT_EQ(locations.UnknownCommandMessage(item.message, item.fileName, item.line), item.expected)
            << "for " << item.message << " on line " << item.line;
    }
}
